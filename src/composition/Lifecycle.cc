// The life of an instance: its contexts, then its nodes' instance data, then its triggers.

#include "composition/Composition.h"
#include "composition/Steps.h"
#include "runtime/CompositionDiff.h"

using namespace qoz;
using namespace qoz::composition;

namespace {

const char *initialText(PortRef port)
{
    const Constant *constant = std::ranges::find(constants, port, &Constant::port);
    return constant == std::end(constants) ? "" : constant->text;
}

bool isKept(size_t node)
{
    return isNodeInBothCompositions(nodes[node].identifier);
}

/// No event runs meanwhile; those that the nodes fire wait until it is over.
void performOnAllNodes(Instance &instance, Operation NodeClass::*operation)
{
    const Claim claim{instance, allNodes};
    for (size_t node : creationOrder)
        (nodes[node].nodeClass.*operation)(instance.node(node));
}

} // namespace

void qoz02Rilk1__compositionContextInit(const char *composition)
{
    auto &instance = *new Instance{composition};
    for (size_t node : creationOrder)
        for (PortRef ref : portsOf(node))
            if (ref.port().hasData())
                ref.port().type.assignFromText(instance.cell(ref), initialText(ref));
    runDataOnlyPass(instance);
}

void qoz02Rilk1__compositionContextFini(const char *composition)
{
    const std::unique_ptr<Instance> instance{Instance::find(composition)};
    if (!instance)
        return;
    // A runner can fire a trigger of a paused composition, so there may be events though the triggers are stopped.
    instance->finishEvents();
    for (size_t node : creationOrder) {
        const bool keepsInputs = isKept(node);
        for (PortRef ref : portsOf(node))
            if (ref.port().hasData() && !(keepsInputs && ref.port().kind == PortKind::input))
                ref.port().type.clear(instance->cell(ref));
    }
}

void qoz02Rilk1__nodeInstanceInit(const char *composition)
{
    if (Instance *instance = Instance::find(composition))
        for (size_t node : creationOrder)
            if (!instance->instanceData(node) || !isKept(node))
                nodes[node].nodeClass.init(instance->node(node));
}

void qoz02Rilk1__nodeInstanceFini(const char *composition, void *)
{
    if (Instance *instance = Instance::find(composition))
        for (size_t node : creationOrder)
            if (instance->instanceData(node) && !isKept(node)) {
                nodes[node].nodeClass.fini(instance->node(node));
                assignRetained(*instance->node(node).instanceData, nullptr);
            }
}

void qoz02Rilk1__nodeInstanceTriggerStart(const char *composition, void *)
{
    Instance *instance = Instance::find(composition);
    if (!instance)
        return;
    performOnAllNodes(*instance, &NodeClass::triggerStart);
    // The event that starts the composition never comes again, so a pause right after this must not discard it.
    for (const Trigger &trigger : triggers)
        if (trigger.throttling == Throttling::enqueue)
            instance->drain(trigger);
}

void qoz02Rilk1__nodeInstanceTriggerStop(const char *composition, void *)
{
    Instance *instance = Instance::find(composition);
    if (!instance)
        return;
    performOnAllNodes(*instance, &NodeClass::triggerStop);
    instance->finishEvents();
}

bool qoz02Rilk1__compositionWaitForNode(const char *composition, uint64_t nodeIndex, uint64_t eventId, bool shouldBlock)
{
    Instance *instance = Instance::find(composition);
    return instance && instance->claim(nodeIndex, eventId, shouldBlock);
}
