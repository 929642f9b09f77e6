// Enumerated types: one table of values, JSON strings and summaries gives all their functions.
#pragma once

#include "type/list/QozList.h"

#include <string_view>

// Belongs in the type's header, after the enum. The definitions that `QOZ_DEFINE_ENUMERATION`
// makes carry no `extern "C"`, so `T##_getAllowedValues` takes its C linkage from this
// declaration, which the source file must therefore see first.
#define QOZ_DECLARE_ENUMERATION(T)                                                                                     \
    QOZ_DECLARE_TYPE(T);                                                                                               \
    QOZ_DECLARE_LIST(T);                                                                                               \
    extern "C" QozList_##T T##_getAllowedValues()

/// `enumeration` is a `qoz::Enumeration<T>`.
#define QOZ_DEFINE_ENUMERATION(T, enumeration, details)                                                                \
    T T##_makeFromJson(json_object *json)                                                                              \
    {                                                                                                                  \
        return (enumeration).read(json);                                                                               \
    }                                                                                                                  \
    json_object *T##_getJson(T value)                                                                                  \
    {                                                                                                                  \
        return qoz::json::makeString((enumeration).find(value).key);                                                   \
    }                                                                                                                  \
    char *T##_getSummary(T value)                                                                                      \
    {                                                                                                                  \
        return qoz::copyString((enumeration).find(value).summary);                                                     \
    }                                                                                                                  \
    QozList_##T T##_getAllowedValues()                                                                                 \
    {                                                                                                                  \
        return (enumeration).allowedValues<T##_Type>();                                                                \
    }                                                                                                                  \
    QOZ_DEFINE_LIST(T);                                                                                                \
    QOZ_DEFINE_TYPE(T, details)

/// For enumerations that are compared, and whose lists are sorted.
#define QOZ_DECLARE_ENUMERATION_ORDER(T)                                                                               \
    extern "C" bool T##_areEqual(T a, T b);                                                                            \
    extern "C" bool T##_isLessThan(T a, T b);                                                                          \
    QOZ_DECLARE_LIST_ORDER(T)

// Values are ordered as unsigned numbers, so a negative one sorts after the others: -1 is compared
// as 4294967295. Keys and the order of the table's rows play no part.
#define QOZ_DEFINE_ENUMERATION_ORDER(T)                                                                                \
    bool T##_areEqual(T a, T b)                                                                                        \
    {                                                                                                                  \
        return a == b;                                                                                                 \
    }                                                                                                                  \
    bool T##_isLessThan(T a, T b)                                                                                      \
    {                                                                                                                  \
        return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);                                                    \
    }                                                                                                                  \
    QOZ_DEFINE_LIST_ORDER(T)

namespace qoz {

// One row of the table. It is a plain aggregate that only points to its strings, so tables can be
// `constexpr` arrays of literals. Searches take the first match: if two rows shared a value, both
// keys would be read, but only the first would be written.
template <class T>
struct Enumerator {
    T value;
    const char *key;
    const char *summary;
};

// Joins a table with what to do when a search in it fails. The span doesn't own its rows, so the
// array must live at least as long as this; the tables are therefore constants at namespace scope.
template <class T>
struct Enumeration {
    std::span<const Enumerator<T>> rows;
    Enumerator<T> unknown = {T{}, "", ""}; ///< How a value outside the table is written.
    T fallback{};                          ///< What is read from anything but one of the keys.

    // Maps a key to its value. The comparison is exact, case included: with the rows of
    // `QozAudioBinAverageType`, "logarithmic" gives 2, while "Logarithmic" matches no key and
    // gives `fallback`.
    T read(json_object *json) const
    {
        const char *key = json::string(json);
        // The `string_view` makes this compare characters; two `const char *` would be compared by
        // address. Without a key the search is skipped, and the end iterator leads to the same
        // fallback as a failed search.
        const auto row = key ? std::ranges::find(rows, std::string_view{key}, &Enumerator<T>::key) : rows.end();
        return row == rows.end() ? fallback : row->value;
    }

    // The way back, from value to row. A failed search gives `unknown` and not `fallback`, so a
    // stray number isn't written as if it were a regular choice. The result refers to the table or
    // to this object, and is valid only as long as they are.
    const Enumerator<T> &find(T value) const
    {
        const auto row = std::ranges::find(rows, value, &Enumerator<T>::value);
        return row == rows.end() ? unknown : *row;
    }

    // Lists the values in the order of the rows, not sorted; `unknown` and `fallback` add nothing.
    // `Type` can't be deduced from the arguments, so the caller has to name it, as
    // `QOZ_DEFINE_ENUMERATION` does with `T##_Type`.
    template <class Type>
    List<Type> *allowedValues() const
    {
        List<Type> *values = list::Operations<Type>::create();
        for (const Enumerator<T> &row : rows)
            values->items.push_back(row.value);
        return values;
    }
};

} // namespace qoz
