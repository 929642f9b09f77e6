// What the engine takes for granted of the tables. A graph that breaks one of these rules does not compile.

#include "composition/Plan.h"

namespace qoz::composition {
namespace {

using std::ranges::all_of;

constexpr bool isEventOnlyOrOfOneType(const Cable &cable)
{
    // A port without data receives only the event, so the type at the other end does not matter.
    return !cable.to.port().hasData() || cable.from.port().type.name == cable.to.port().type.name;
}

constexpr bool runsFromOutputToInput(const Cable &cable)
{
    return cable.from.port().kind != PortKind::input && cable.to.port().kind == PortKind::input;
}

constexpr bool runsDownTheTable(const Cable &cable)
{
    // Except from triggers, a cable must lead to a higher node index, which makes table order a
    // valid execution order and rules out cycles. Trigger cables may lead back up.
    return cable.from.port().kind == PortKind::trigger || cable.from.node < cable.to.node;
}

constexpr bool hasItsInputToItself(const Cable &cable)
{
    // The count includes the cable itself, so 1 means that no other cable shares its input.
    return std::ranges::count(cables, cable.to, &Cable::to) == 1;
}

static_assert(all_of(cables, isEventOnlyOrOfOneType));
static_assert(all_of(cables, runsFromOutputToInput));
static_assert(all_of(cables, runsDownTheTable));
static_assert(all_of(cables, hasItsInputToItself));

template <class Test>
constexpr bool holdsForAllPorts(Test test)
{
    for (size_t node : allNodes)
        for (PortRef port : portsOf(node))
            if (!test(port))
                return false;
    return true;
}

constexpr bool hasAListedType(PortRef ref)
{
    return !ref.port().hasData() || typeIndex(ref.port()) < std::size(portTypes);
}

constexpr bool comesLastIfAnOutput(PortRef ref)
{
    // Only one port per node can equal outputOf, so a second output fails here.
    return ref.port().kind != PortKind::output || ref == outputOf(ref.node);
}

constexpr bool isListedIfATrigger(PortRef ref)
{
    // Comparing the two answers checks both directions: every trigger is listed, and nothing else
    // is.
    return (ref.port().kind == PortKind::trigger) == (triggerIndex(ref) < triggerCount);
}

static_assert(holdsForAllPorts(hasAListedType));
static_assert(holdsForAllPorts(comesLastIfAnOutput));
static_assert(holdsForAllPorts(isListedIfATrigger));

constexpr bool executesEachReachedNodeOnce(const TriggerPlan &plan)
{
    IndexSet executed;
    for (size_t chain : plan.chains)
        for (size_t node : chains[chain].nodes) {
            if (executed.contains(node))
                return false;
            executed.add(node);
        }
    // Equality catches both a reached node that no chain executes and an executed node outside the
    // reach.
    return executed == plan.reach;
}

constexpr bool followsItsPredecessors(size_t chain)
{
    // Chain 3 may wait only for chains 0 to 2, so ascending order suits all of them.
    return IndexSet::below(chain).includes(chainPredecessors[chain]);
}

constexpr bool feedsOneHostIfACollection(size_t node)
{
    // Exactly one bit means exactly one cable; an unconnected collection fails too.
    return !collectionNodes.contains(node) || std::has_single_bit(cablesFrom(outputOf(node)).bits());
}

static_assert(all_of(triggerPlans, executesEachReachedNodeOnce));
static_assert(indicesWhere(chainCount, followsItsPredecessors) == IndexSet::below(chainCount));
static_assert(indicesWhere(nodeCount, feedsOneHostIfACollection) == allNodes);

} // namespace
} // namespace qoz::composition
