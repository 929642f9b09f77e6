// The list family's one implementation. `QozList.h` gives each instance its exported names.
//
// Indices start at 1. The null list reads as empty and ignores changes. A list holds one reference to each element.
// Lists take no locks: one that is shared is no longer changed.
#pragma once

#include "type/ValueType.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qoz {

/// What a `QozList_<T>` points to.
template <class Type>
struct List {
    std::vector<typename Type::Value> items;
};

/// The elements of a list, for loops and algorithms; valid until the count changes. Writing bypasses retain and
/// release.
template <class Type>
std::span<typename Type::Value> items(List<Type> *list)
{
    return list ? std::span{list->items} : std::span<typename Type::Value>{};
}

namespace list {

/// The position, counted from 0, that `index` is clamped to in a list that is not empty.
constexpr size_t position(uint64_t index, size_t count)
{
    return std::clamp<uint64_t>(index, 1, count) - 1;
}

/// The positions, counted from 0, of those elements `start` to `start + length - 1` that exist; the end is exclusive.
std::pair<size_t, size_t> run(int64_t start, int64_t length, size_t count);

/// Calls `allocate`, unless that many elements cannot be had; then it logs and returns false.
bool tryAllocate(uint64_t count, size_t elementSize, const std::function<void()> &allocate);

void shuffle(size_t count, double amount, const std::function<void(size_t, size_t)> &exchange);
char *summarize(size_t count, const std::function<char *(size_t)> &summarizeItem);

/// The exported destructor of lists of `Type`.
template <class Type>
inline constexpr QozDestroyFunction destructor = nullptr;

template <class Type>
struct Operations {
    using Value = typename Type::Value;
    using Handle = List<Type> *;

    static Handle create() { return registered(new List<Type>, "l", destructor<Type>); }

    static Handle createWithCount(uint64_t count)
    {
        Handle list = create();
        tryAllocate(count, sizeof(Value), [&] { list->items.resize(count); });
        return list;
    }

    static Handle copy(Handle list)
    {
        if (!list)
            return nullptr;
        std::ranges::for_each(list->items, retain<Value>);
        return registered(new List<Type>{*list}, "newList", destructor<Type>);
    }

    static void destroy(void *block)
    {
        erase(static_cast<Handle>(block), 0, SIZE_MAX);
        delete static_cast<Handle>(block);
    }

    static Value get(Handle list, uint64_t index)
    {
        return items(list).empty() ? Type::makeFromJson(nullptr) : at(list, index);
    }

    static void set(Handle list, const Value &value, uint64_t index)
    {
        if (!items(list).empty())
            assignRetained(at(list, index), value);
    }

    static void insert(Handle list, const Value &value, uint64_t index)
    {
        if (!list)
            return;
        retain(value);
        list->items.insert(list->items.begin() + position(index, list->items.size() + 1), value);
    }

    static void append(Handle list, const Value &value)
    {
        if (!list)
            return;
        retain(value);
        list->items.push_back(value);
    }

    static void exchange(Handle list, uint64_t a, uint64_t b)
    {
        if (!items(list).empty())
            std::swap(at(list, a), at(list, b));
    }

    /// Removes what exists of the positions from `first` up to `end`, counted from 0, releasing the last first.
    static void erase(Handle list, size_t first, size_t end)
    {
        end = std::min(end, items(list).size());
        if (first >= end)
            return;
        for (size_t i = end; isCounted<Value> && i-- > first;)
            release(list->items[i]);
        list->items.erase(list->items.begin() + first, list->items.begin() + end);
    }

    static void remove(Handle list, uint64_t index) { erase(list, index - 1, index); }

    static void cut(Handle list, int64_t start, int64_t length)
    {
        const auto [first, end] = run(start, length, items(list).size());
        erase(list, end, SIZE_MAX);
        erase(list, 0, first);
    }

    static void shuffle(Handle list, double amount)
    {
        list::shuffle(items(list).size(), amount, [&](size_t a, size_t b) { exchange(list, a + 1, b + 1); });
    }

    static Handle makeFromJson(json_object *json)
    {
        Handle list = create();
        for (json_object *element : json::elements(json))
            append(list, Type::makeFromJson(element));
        return list;
    }

    static char *getSummary(Handle list)
    {
        return summarize(items(list).size(), [&](size_t i) { return Type::getSummary(list->items[i]); });
    }

private:
    static Value &at(Handle list, uint64_t index) { return list->items[position(index, list->items.size())]; }
};

/// A merge sort, because it stays within the list even when non-numbers or invalid texts make the order inconsistent.
template <class Type, class Less>
void sort(List<Type> *list, Less less)
{
    std::ranges::stable_sort(items(list), less);
}

template <class Type, class Equal>
bool areEqual(List<Type> *a, List<Type> *b, Equal equal)
{
    return a && b ? std::ranges::equal(a->items, b->items, equal) : a == b;
}

/// Null comes first, then shorter lists before longer ones.
template <class Type, class Less>
bool isLessThan(List<Type> *a, List<Type> *b, Less less)
{
    if (!a || !b)
        return !a && b;
    if (a->items.size() != b->items.size())
        return a->items.size() < b->items.size();
    return std::ranges::lexicographical_compare(a->items, b->items, less);
}

} // namespace list

/// A new list, with a count of 0, of the values of a range or of a braced list: `makeList<QozReal_Type>({1, 2})`.
template <class Type, class Range = std::initializer_list<typename Type::Value>>
List<Type> *makeList(const Range &values)
{
    List<Type> *made = list::Operations<Type>::create();
    made->items.assign(std::ranges::begin(values), std::ranges::end(values));
    std::ranges::for_each(made->items, retain<typename Type::Value>);
    return made;
}

} // namespace qoz
