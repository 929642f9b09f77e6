// The exported names of a list type: `QOZ_DECLARE_LIST(T)` beside the element type, `QOZ_DEFINE_LIST(T)` in its source.
#pragma once

#include "type/list/List.h"

/// Names `QozList_T` ahead of `T` itself, for a type that holds a list of its own kind.
#define QOZ_FORWARD_LIST(T)                                                                                            \
    struct T##_Type;                                                                                                   \
    using QozList_##T = qoz::List<T##_Type> *

/// `CreateWithCount` makes zero elements, whatever value it is given; `GetData` is null for an empty list.
#define QOZ_DECLARE_LIST(T)                                                                                            \
    QOZ_FORWARD_LIST(T);                                                                                               \
    extern "C" {                                                                                                       \
    QozList_##T QozListCreate_##T();                                                                                   \
    QozList_##T QozListCreateWithCount_##T(uint64_t count, T value);                                                   \
    QozList_##T QozListCopy_##T(QozList_##T list);                                                                     \
    void QozListDestroy_##T(void *list);                                                                               \
    uint64_t QozListGetCount_##T(QozList_##T list);                                                                    \
    T *QozListGetData_##T(QozList_##T list);                                                                           \
    T QozListGetValue_##T(QozList_##T list, uint64_t index);                                                           \
    void QozListSetValue_##T(QozList_##T list, T value, uint64_t index);                                               \
    void QozListInsertValue_##T(QozList_##T list, T value, uint64_t index);                                            \
    void QozListAppendValue_##T(QozList_##T list, T value);                                                            \
    void QozListPrependValue_##T(QozList_##T list, T value);                                                           \
    void QozListExchangeValues_##T(QozList_##T list, uint64_t a, uint64_t b);                                          \
    void QozListRemoveValue_##T(QozList_##T list, uint64_t index);                                                     \
    void QozListRemoveFirstValue_##T(QozList_##T list);                                                                \
    void QozListRemoveLastValue_##T(QozList_##T list);                                                                 \
    void QozListRemoveAll_##T(QozList_##T list);                                                                       \
    void QozListCut_##T(QozList_##T list, int64_t start, int64_t count);                                               \
    void QozListShuffle_##T(QozList_##T list, double amount);                                                          \
    void QozListReverse_##T(QozList_##T list);                                                                         \
    }                                                                                                                  \
    template <>                                                                                                        \
    inline constexpr QozDestroyFunction qoz::list::destructor<T##_Type> = QozListDestroy_##T;                          \
    QOZ_DECLARE_TYPE(QozList_##T)

// Each exported function is a thin call into `Operations`, so null and index rules come from
// there. Reads, writes and exchanges clamp: in a list of 3, index 0 means the first element and 9
// the last. Inserting clamps to one past the end, so 9 appends. Removing does not clamp: 0 or 9
// removes nothing, which is also why `RemoveLastValue` leaves an empty list alone, as its index is
// then 0. `GetValue` adds no reference, and `GetValue` on an empty list gives what `T` makes from
// null JSON. `CreateWithCount` returns an empty list if the elements cannot be had. `T##_getJson`
// must be declared before use.
#define QOZ_DEFINE_LIST(T)                                                                                             \
    using T##_List = qoz::list::Operations<T##_Type>;                                                                  \
    QozList_##T QozListCreate_##T()                                                                                    \
    {                                                                                                                  \
        return T##_List::create();                                                                                     \
    }                                                                                                                  \
    QozList_##T QozListCreateWithCount_##T(uint64_t count, T)                                                          \
    {                                                                                                                  \
        return T##_List::createWithCount(count);                                                                       \
    }                                                                                                                  \
    QozList_##T QozListCopy_##T(QozList_##T list)                                                                      \
    {                                                                                                                  \
        return T##_List::copy(list);                                                                                   \
    }                                                                                                                  \
    void QozListDestroy_##T(void *list)                                                                                \
    {                                                                                                                  \
        T##_List::destroy(list);                                                                                       \
    }                                                                                                                  \
    uint64_t QozListGetCount_##T(QozList_##T list)                                                                     \
    {                                                                                                                  \
        return qoz::items(list).size();                                                                                \
    }                                                                                                                  \
    T *QozListGetData_##T(QozList_##T list)                                                                            \
    {                                                                                                                  \
        return qoz::items(list).empty() ? nullptr : list->items.data();                                                \
    }                                                                                                                  \
    T QozListGetValue_##T(QozList_##T list, uint64_t index)                                                            \
    {                                                                                                                  \
        return T##_List::get(list, index);                                                                             \
    }                                                                                                                  \
    void QozListSetValue_##T(QozList_##T list, T value, uint64_t index)                                                \
    {                                                                                                                  \
        T##_List::set(list, value, index);                                                                             \
    }                                                                                                                  \
    void QozListInsertValue_##T(QozList_##T list, T value, uint64_t index)                                             \
    {                                                                                                                  \
        T##_List::insert(list, value, index);                                                                          \
    }                                                                                                                  \
    void QozListAppendValue_##T(QozList_##T list, T value)                                                             \
    {                                                                                                                  \
        T##_List::append(list, value);                                                                                 \
    }                                                                                                                  \
    void QozListPrependValue_##T(QozList_##T list, T value)                                                            \
    {                                                                                                                  \
        T##_List::insert(list, value, 1);                                                                              \
    }                                                                                                                  \
    void QozListExchangeValues_##T(QozList_##T list, uint64_t a, uint64_t b)                                           \
    {                                                                                                                  \
        T##_List::exchange(list, a, b);                                                                                \
    }                                                                                                                  \
    void QozListRemoveValue_##T(QozList_##T list, uint64_t index)                                                      \
    {                                                                                                                  \
        T##_List::remove(list, index);                                                                                 \
    }                                                                                                                  \
    void QozListRemoveFirstValue_##T(QozList_##T list)                                                                 \
    {                                                                                                                  \
        T##_List::remove(list, 1);                                                                                     \
    }                                                                                                                  \
    void QozListRemoveLastValue_##T(QozList_##T list)                                                                  \
    {                                                                                                                  \
        T##_List::remove(list, qoz::items(list).size());                                                               \
    }                                                                                                                  \
    void QozListRemoveAll_##T(QozList_##T list)                                                                        \
    {                                                                                                                  \
        T##_List::erase(list, 0, SIZE_MAX);                                                                            \
    }                                                                                                                  \
    void QozListCut_##T(QozList_##T list, int64_t start, int64_t count)                                                \
    {                                                                                                                  \
        T##_List::cut(list, start, count);                                                                             \
    }                                                                                                                  \
    void QozListShuffle_##T(QozList_##T list, double amount)                                                           \
    {                                                                                                                  \
        T##_List::shuffle(list, amount);                                                                               \
    }                                                                                                                  \
    void QozListReverse_##T(QozList_##T list)                                                                          \
    {                                                                                                                  \
        std::ranges::reverse(qoz::items(list));                                                                        \
    }                                                                                                                  \
    QozList_##T QozList_##T##_makeFromJson(json_object *json)                                                          \
    {                                                                                                                  \
        return T##_List::makeFromJson(json);                                                                           \
    }                                                                                                                  \
    json_object *QozList_##T##_getJson(QozList_##T value)                                                              \
    {                                                                                                                  \
        return qoz::json::makeArray(qoz::items(value), T##_getJson);                                                   \
    }                                                                                                                  \
    char *QozList_##T##_getSummary(QozList_##T value)                                                                  \
    {                                                                                                                  \
        return T##_List::getSummary(value);                                                                            \
    }                                                                                                                  \
    QOZ_DEFINE_TYPE(QozList_##T, R"({ "title" : "List of )" #T R"( elements", "description" : "", "keywords" : [ ], )" \
                                 R"("version" : "1.0.0", "dependencies" : [ "QozInteger" ] })")

/// For element types that have both `areEqual` and `isLessThan`.
#define QOZ_DECLARE_LIST_ORDER(T)                                                                                      \
    extern "C" void QozListSort_##T(QozList_##T list);                                                                 \
    extern "C" bool QozList_##T##_areEqual(QozList_##T a, QozList_##T b);                                              \
    extern "C" bool QozList_##T##_isLessThan(QozList_##T a, QozList_##T b)

// The element's own `isLessThan` and `areEqual` are handed to the templates, so both must be
// declared before this is used. Sorting is stable and moves elements within the list, so reference
// counts stay as they are; a null list sorts as an empty span. Two null lists are equal, but a
// null list and an empty one are not: null is less. Length decides before content, so [9] is less
// than [1, 2], while [1, 2] is less than [1, 3] by its second element. The closing
// `static_assert(true)` takes the semicolon that follows a use of the macro.
#define QOZ_DEFINE_LIST_ORDER(T)                                                                                       \
    void QozListSort_##T(QozList_##T list)                                                                             \
    {                                                                                                                  \
        qoz::list::sort(list, T##_isLessThan);                                                                         \
    }                                                                                                                  \
    bool QozList_##T##_areEqual(QozList_##T a, QozList_##T b)                                                          \
    {                                                                                                                  \
        return qoz::list::areEqual(a, b, T##_areEqual);                                                                \
    }                                                                                                                  \
    bool QozList_##T##_isLessThan(QozList_##T a, QozList_##T b)                                                        \
    {                                                                                                                  \
        return qoz::list::isLessThan(a, b, T##_isLessThan);                                                            \
    }                                                                                                                  \
    static_assert(true)
