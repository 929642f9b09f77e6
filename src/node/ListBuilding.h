// Making a node's output list in one allocation.
#pragma once

#include "type/list/List.h"

namespace qoz::node {

/// A new list of `item(0)`, `item(1)` and so on, asked for in order. If it would be too large: logged, and empty.
template <class Type, class Function>
List<Type> *generateList(size_t count, Function item)
{
    using Operations = list::Operations<Type>;
    List<Type> *made = Operations::create();
    if (list::tryAllocate(count, sizeof(typename Type::Value), [&] { made->items.reserve(count); }))
        for (size_t i = 0; i < count; ++i)
            Operations::append(made, item(i));
    return made;
}

/// A new list of what `function` makes of each item of `source`.
template <class Type, class SourceType, class Function>
List<Type> *mapList(List<SourceType> *source, Function function)
{
    return generateList<Type>(items(source).size(), [&](size_t i) { return function(source->items[i]); });
}

} // namespace qoz::node
