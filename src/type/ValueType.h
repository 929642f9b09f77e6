// What every type that travels through ports offers, and the macros that give it those names.
//
// A type's module writes three functions: `makeFromJson`, `getJson` and `getSummary`. The rest follows from them.
//  - Readers never fail: what is missing or unsuitable gives the type's default. Handles come with a count of 0.
//  - JSON values, text forms and summaries (short HTML fragments) are the caller's to put or free.
//  - Values are not changed once they are shared, so any thread may use them.
#pragma once

#include "base/Json.h"
#include "base/ModuleDetails.h"
#include "base/Strings.h"
#include "support/heap/Retained.h"

/// Declares the functions of type `T`, and gathers them in `T_Type` for templates: the C++ type alone cannot tell a
/// text from a URL.
#define QOZ_DECLARE_TYPE(T)                                                                                            \
    extern "C" {                                                                                                       \
    T T##_makeFromJson(json_object *json);                                                                             \
    json_object *T##_getJson(T value);                                                                                 \
    char *T##_getSummary(T value);                                                                                     \
    T T##_makeFromString(const char *text);                                                                            \
    char *T##_getString(T value);                                                                                      \
    void T##_retain(T value);                                                                                          \
    void T##_release(T value);                                                                                         \
    }                                                                                                                  \
    struct T##_Type {                                                                                                  \
        using Value = T;                                                                                               \
        static constexpr const char *name = #T;                                                                        \
        static constexpr auto makeFromJson = T##_makeFromJson;                                                         \
        static constexpr auto getJson = T##_getJson;                                                                   \
        static constexpr auto getSummary = T##_getSummary;                                                             \
        static constexpr auto makeFromString = T##_makeFromString;                                                     \
        static constexpr auto getString = T##_getString;                                                               \
    }

/// Defines the functions that are the same for every type, and the module's metadata.
#define QOZ_DEFINE_TYPE(T, details)                                                                                    \
    T T##_makeFromString(const char *text)                                                                             \
    {                                                                                                                  \
        return T##_makeFromJson(qoz::json::parse(text).get());                                                         \
    }                                                                                                                  \
    char *T##_getString(T value)                                                                                       \
    {                                                                                                                  \
        return qoz::copyString(qoz::json::print(qoz::json::Owned{T##_getJson(value)}.get()));                          \
    }                                                                                                                  \
    void T##_retain(T value)                                                                                           \
    {                                                                                                                  \
        qoz::retain(value);                                                                                            \
    }                                                                                                                  \
    void T##_release(T value)                                                                                          \
    {                                                                                                                  \
        qoz::release(value);                                                                                           \
    }                                                                                                                  \
    QOZ_MODULE_DETAILS(T, details)
