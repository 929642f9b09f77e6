// What points and colours have in common: they are a few floats, called components.
#pragma once

#include "type/QozReal.h"

#include <array>
#include <bit>

namespace qoz::components {

template <class T>
constexpr size_t count = sizeof(T) / sizeof(float);

template <class T>
constexpr std::array<float, count<T>> of(T value)
{
    return std::bit_cast<std::array<float, count<T>>>(value);
}

/// The value whose component `i` is `component(i)`, asked for in order.
template <class T, class Function>
T make(Function component)
{
    std::array<float, count<T>> values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float>(component(i));
    return std::bit_cast<T>(values);
}

/// Whether `test` holds for each pair of corresponding components.
template <class T, class Test>
bool allMatch(T a, T b, Test test)
{
    return std::ranges::equal(of(a), of(b), test);
}

/// The keys of a value's JSON object, of which it uses as many as it has components.
using Keys = std::array<const char *, 4>;
constexpr Keys axes{"x", "y", "z", "w"};

/// Reads up to four numbers, separated by commas. Those that `text` lacks are 0, but for the fourth.
std::array<float, 4> scan(const char *text, float fourth);

/// "1, 0.5"
std::string join(std::span<const float> values);

/// From an object, or from a string of numbers.
template <class T>
T read(json_object *json, const Keys &keys = axes, float fourthOfString = 0)
{
    if (const char *text = json::string(json))
        return make<T>([values = scan(text, fourthOfString)](size_t i) { return values[i]; });
    return make<T>([&](size_t i) { return QozReal_makeFromJson(json::member(json, keys[i])); });
}

template <class T>
json_object *write(T value, const Keys &keys = axes)
{
    json_object *object = json_object_new_object();
    for (size_t i = 0; i < count<T>; ++i)
        json_object_object_add(object, keys[i], json::makeReal(of(value)[i]));
    return object;
}

/// From the array that is the member `key` of `object`, padded with zeros; `fallback` if there is no such array.
template <class T>
T readArray(json_object *object, const char *key, T fallback)
{
    json_object *array = json::member(object, key);
    if (!json_object_is_type(array, json_type_array))
        return fallback;
    return make<T>([&](size_t i) { return QozReal_makeFromJson(json::element(array, i)); });
}

template <class T>
T random(T minimum, T maximum)
{
    return make<T>([&](size_t i) { return QozReal_random(of(minimum)[i], of(maximum)[i]); });
}

template <class T>
T random(unsigned short state[3], T minimum, T maximum)
{
    return make<T>([&](size_t i) { return QozReal_randomWithState(state, of(minimum)[i], of(maximum)[i]); });
}

/// Whether each component is closer than the tolerance to that of `target`.
template <class T>
bool isNear(T value, T target)
{
    return allMatch(value, target, [](float a, float b) { return std::fabs(a - b) < float{tolerance}; });
}

} // namespace qoz::components
