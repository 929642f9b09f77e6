// Indices of nodes and ports that tables can write as identifiers. An identifier that names nothing does not compile.
#pragma once

#include "composition/Nodes.h"

#include <bit>
#include <initializer_list>

namespace qoz::composition {

constexpr size_t nodeCount = std::size(nodes);

constexpr size_t nodeIndex(std::string_view identifier)
{
    for (size_t index = 0; index < nodeCount; ++index)
        if (nodes[index].identifier == identifier)
            return index;
    throw std::logic_error{"There is no such node."};
}

struct PortRef {
    constexpr PortRef(size_t node, size_t index) : node{node}, index{index} {}

    /// From the node identifier, two underscores and the port's name.
    constexpr PortRef(const char *identifier)
    {
        const std::string_view text = identifier;
        node = nodeIndex(text.substr(0, text.find("__")));
        while (port().name != text.substr(text.find("__") + 2))
            if (++index == nodes[node].nodeClass.ports.size())
                throw std::logic_error{"There is no such port."};
    }

    constexpr const Port &port() const { return nodes[node].nodeClass.ports[index]; }
    constexpr bool operator==(const PortRef &) const = default;

    /// Lives as long as the process.
    const char *identifier() const;

    size_t node = 0, index = 0;
};

/// All ports of a node, in order.
constexpr auto portsOf(size_t node)
{
    struct Iterator {
        PortRef port;
        constexpr PortRef operator*() const { return port; }
        constexpr void operator++() { ++port.index; }
        constexpr bool operator==(const Iterator &) const = default;
    };
    struct Range {
        size_t node;
        constexpr Iterator begin() const { return {{node, 0}}; }
        constexpr Iterator end() const { return {{node, nodes[node].nodeClass.ports.size()}}; }
    };
    return Range{node};
}

/// A set of small indices, which a loop visits in ascending order.
class IndexSet {
public:
    constexpr IndexSet() = default;
    constexpr explicit IndexSet(uint64_t bits) : _bits{bits} {}

    static constexpr IndexSet of(size_t index) { return IndexSet{uint64_t{1} << index}; }
    static constexpr IndexSet below(size_t count) { return IndexSet{of(count)._bits - 1}; }

    constexpr uint64_t bits() const { return _bits; }
    constexpr bool isEmpty() const { return _bits == 0; }
    constexpr bool contains(size_t index) const { return includes(of(index)); }
    constexpr bool includes(IndexSet other) const { return (other._bits & ~_bits) == 0; }
    constexpr void add(size_t index) { _bits |= of(index)._bits; }
    constexpr bool operator==(const IndexSet &) const = default;

    // A set is its own iterator: it yields its least index, and advances by dropping that.
    constexpr IndexSet begin() const { return *this; }
    constexpr IndexSet end() const { return {}; }
    constexpr size_t operator*() const { return std::countr_zero(_bits); }
    constexpr void operator++() { _bits &= _bits - 1; }

private:
    uint64_t _bits = 0;
};

struct NodeSet : IndexSet {
    constexpr NodeSet(std::initializer_list<std::string_view> identifiers)
    {
        for (std::string_view identifier : identifiers)
            add(nodeIndex(identifier));
    }
};

constexpr IndexSet allNodes = IndexSet::below(nodeCount);

} // namespace qoz::composition
