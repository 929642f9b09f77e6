// What follows from the graph, worked out by the compiler: which nodes an event claims, and which chains wait for
// which.
#pragma once

#include "composition/Graph.h"

#include <algorithm>
#include <numeric>

namespace qoz::composition {

constexpr size_t triggerCount = std::size(triggers), chainCount = std::size(chains);

/// The table of `function(0)` to `function(count - 1)`.
template <size_t count, class Function>
constexpr auto tabulate(Function function)
{
    std::array<decltype(function(0)), count> table{};
    for (size_t i = 0; i < count; ++i)
        table[i] = function(i);
    return table;
}

/// The indices below `count` that satisfy `test`.
template <class Test>
constexpr IndexSet indicesWhere(size_t count, Test test)
{
    IndexSet found;
    for (size_t i = 0; i < count; ++i)
        if (test(i))
            found.add(i);
    return found;
}

constexpr size_t triggerIndex(PortRef port)
{
    return *indicesWhere(triggerCount, [&](size_t i) { return triggers[i].port == port; });
}

constexpr size_t typeIndex(const Port &port)
{
    return std::ranges::find(portTypes, port.type.name, &PortType::name) - portTypes;
}

/// The port by which a node's events leave it, if it has any: its last.
constexpr PortRef outputOf(size_t node)
{
    return {node, nodes[node].nodeClass.ports.size() - 1};
}

constexpr IndexSet cablesFrom(PortRef port)
{
    return indicesWhere(std::size(cables), [&](size_t i) { return cables[i].from == port; });
}

/// The nodes that an event of the trigger may execute.
constexpr IndexSet reachOf(const Trigger &trigger)
{
    IndexSet reached, passing;
    const auto follow = [&](PortRef output) {
        for (size_t cable : cablesFrom(output)) {
            const PortRef input = cables[cable].to;
            reached.add(input.node);
            if (input.port().passage != Passage::blocked)
                passing.add(input.node);
        }
    };
    follow(trigger.port);
    for (size_t node : allNodes)
        if (passing.contains(node))
            follow(outputOf(node));
    return reached;
}

constexpr bool belongsTo(const Chain &chain, const Trigger &trigger)
{
    const std::string_view node = nodes[trigger.port.node].identifier;
    return chain.worker.starts_with(node) && chain.worker.substr(node.size() + 2).starts_with(trigger.port.port().name);
}

constexpr bool feeds(const Chain &upstream, const Chain &downstream)
{
    return std::ranges::any_of(cables, [&](const Cable &cable) {
        return cable.from.port().kind == PortKind::output && upstream.nodes.contains(cable.from.node)
               && downstream.nodes.contains(cable.to.node);
    });
}

struct TriggerPlan {
    IndexSet reach;
    IndexSet claims; ///< What an event holds before it executes anything: its reach, and the trigger's own node.
    IndexSet chains;
};

inline constexpr auto triggerPlans = tabulate<triggerCount>([](size_t index) {
    const Trigger &trigger = triggers[index];
    TriggerPlan plan{reachOf(trigger), reachOf(trigger),
                     indicesWhere(chainCount, [&](size_t chain) { return belongsTo(chains[chain], trigger); })};
    plan.claims.add(trigger.port.node);
    return plan;
});

/// For each chain, the chains of the same event that must have finished before it starts.
inline constexpr auto chainPredecessors = tabulate<chainCount>([](size_t chain) {
    const auto plan =
        std::ranges::find_if(triggerPlans, [&](const TriggerPlan &p) { return p.chains.contains(chain); });
    return indicesWhere(chainCount, [&](size_t other) {
        return other != chain && plan->chains.contains(other) && feeds(chains[other], chains[chain]);
    });
});

/// The list-making and dictionary-making nodes. Their one cable feeds their host, and is kept up to date without
/// events.
inline constexpr IndexSet collectionNodes = indicesWhere(nodeCount, [](size_t node) {
    const std::string_view identifier = nodes[node].nodeClass.identifier;
    return identifier.starts_with("qoz.list.make.") || identifier.starts_with("qoz.dictionary.make.");
});

constexpr size_t hostOf(size_t collectionNode)
{
    return cables[*cablesFrom(outputOf(collectionNode))].to.node;
}

/// The nodes by identifier: the order in which they are made, started, written and ended.
inline constexpr auto creationOrder = [] {
    auto order = tabulate<nodeCount>([](size_t node) { return node; });
    std::ranges::sort(order, {}, [](size_t node) { return std::string_view{nodes[node].identifier}; });
    return order;
}();

} // namespace qoz::composition
