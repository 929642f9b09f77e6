// Reading and building json-c values. As in json-c, the null pointer is the JSON null; every reader accepts it.
#pragma once

#include <json-c/json.h>

#include <initializer_list>
#include <memory>
#include <ranges>
#include <string>
#include <utility>

namespace qoz::json {

struct Put {
    void operator()(json_object *value) const { json_object_put(value); }
};

using Owned = std::unique_ptr<json_object, Put>;

/// Null if `text` is null or no JSON.
Owned parse(const char *text);

/// The plain form: no blanks.
std::string print(json_object *value);

/// Whether `object` is an object with that key, be its value null.
bool has(json_object *object, const char *key);

/// Borrowed; null if `object` is no object or lacks the key.
json_object *member(json_object *object, const char *key);

/// Borrowed; null unless `value` is a string.
const char *string(json_object *value);

/// Borrowed; null if `array` is no array or is too short.
json_object *element(json_object *array, size_t index);

/// The borrowed elements of an array; none for any other value.
inline auto elements(json_object *array)
{
    const size_t count = json_object_is_type(array, json_type_array) ? json_object_array_length(array) : 0;
    return std::views::iota(size_t{0}, count) | std::views::transform([array](size_t i) { return element(array, i); });
}

/// Replaces `target` by what `reader` makes of the member, if there is such a member.
template <class T, class Reader>
void read(json_object *object, const char *key, T &target, Reader reader)
{
    if (has(object, key))
        target = reader(member(object, key));
}

// The makers return a value that the caller owns, and take over the values they are given.

/// A number that prints as "%.17g" does in the C locale: 1.0 is `1`.
json_object *makeReal(double value);

/// Null for null.
json_object *makeString(const char *text);

json_object *makeArray(std::initializer_list<json_object *> elements);
json_object *makeObject(std::initializer_list<std::pair<const char *, json_object *>> members);

/// An array of what `writer` makes of each item.
template <class Range, class Writer>
json_object *makeArray(Range &&items, Writer writer)
{
    json_object *array = json_object_new_array();
    for (auto &&item : items)
        json_object_array_add(array, writer(item));
    return array;
}

} // namespace qoz::json
