/*
 * Puts json-c behind calls that accept null and values of the wrong kind. Readers lend pointers
 * into a tree that an Owned keeps alive, so these must not outlive it; makers build the opposite
 * way, from leaves into containers.
 */
#include "base/Json.h"

#include "base/Strings.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace qoz::json {

Owned parse(const char *text)
{
    // json_tokener_parse reads a terminated string, so null must not reach it.
    return Owned{text ? json_tokener_parse(text) : nullptr};
}

std::string print(json_object *value)
{
    // The printed text belongs to `value` and dies with it, hence the copy.
    return orElse(json_object_to_json_string_ext(value, JSON_C_TO_STRING_PLAIN), "null");
}

bool has(json_object *object, const char *key)
{
    return json_object_object_get_ex(object, key, nullptr);
}

json_object *member(json_object *object, const char *key)
{
    // An absent key and a null member look the same here; only has() tells them apart.
    return json_object_object_get(object, key);
}

const char *string(json_object *value)
{
    return json_object_is_type(value, json_type_string) ? json_object_get_string(value) : nullptr;
}

json_object *element(json_object *array, size_t index)
{
    return json_object_is_type(array, json_type_array) ? json_object_array_get_idx(array, index) : nullptr;
}

json_object *makeReal(double value)
{
    if (!std::isfinite(value))
        return json_object_new_double(value);
    // Left to itself, json-c appends ".0" to whole numbers.
    char digits[32] = {};
    // to_chars writes no terminator; the spare zero byte ends the text. 0.1 gives
    // 0.10000000000000001.
    std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::general, 17);
    return json_object_new_double_s(value, digits);
}

json_object *makeString(const char *text)
{
    return text ? json_object_new_string(text) : nullptr;
}

json_object *makeArray(std::initializer_list<json_object *> elements)
{
    return makeArray(elements, std::identity{});
}

json_object *makeObject(std::initializer_list<std::pair<const char *, json_object *>> members)
{
    json_object *object = json_object_new_object();
    for (auto [key, value] : members)
        json_object_object_add(object, key, value);
    return object;
}

} // namespace qoz::json
