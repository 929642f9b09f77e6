// What the engine takes for granted of the tables. A graph that breaks one of these rules does not compile.

#include "composition/Plan.h"

namespace qoz::composition {
namespace {

using std::ranges::all_of;

constexpr bool isEventOnlyOrOfOneType(const Cable &cable)
{
    return !cable.to.port().hasData() || cable.from.port().type.name == cable.to.port().type.name;
}

constexpr bool runsFromOutputToInput(const Cable &cable)
{
    return cable.from.port().kind != PortKind::input && cable.to.port().kind == PortKind::input;
}

constexpr bool runsDownTheTable(const Cable &cable)
{
    return cable.from.port().kind == PortKind::trigger || cable.from.node < cable.to.node;
}

constexpr bool hasItsInputToItself(const Cable &cable)
{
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

static_assert(holdsForAllPorts([](PortRef ref) {
                  return !ref.port().hasData() || typeIndex(ref.port()) < std::size(portTypes);
              }),
              "A port's type is missing from portTypes.");
static_assert(holdsForAllPorts([](PortRef ref) {
                  return ref.port().kind != PortKind::output || ref == outputOf(ref.node);
              }),
              "A node's one data output must be its last port.");
static_assert(holdsForAllPorts([](PortRef ref) {
                  return (ref.port().kind == PortKind::trigger) == (triggerIndex(ref) < triggerCount);
              }),
              "Exactly the trigger ports belong in triggers.");

constexpr bool executesEachReachedNodeOnce(const TriggerPlan &plan)
{
    IndexSet executed;
    for (size_t chain : plan.chains)
        for (size_t node : chains[chain].nodes) {
            if (executed.contains(node))
                return false;
            executed.add(node);
        }
    return executed == plan.reach;
}

static_assert(all_of(triggerPlans, executesEachReachedNodeOnce));
static_assert(indicesWhere(chainCount,
                           [](size_t chain) { return !IndexSet::below(chain).includes(chainPredecessors[chain]); })
                  .isEmpty(),
              "A chain must come after those that feed it.");
static_assert(indicesWhere(nodeCount,
                           [](size_t node) {
                               return collectionNodes.contains(node)
                                      && !std::has_single_bit(cablesFrom(outputOf(node)).bits());
                           })
                  .isEmpty(),
              "A collection node feeds exactly one host.");

} // namespace
} // namespace qoz::composition
