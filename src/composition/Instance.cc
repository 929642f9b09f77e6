/*
 * Builds the contexts of one running copy, lends its nodes to one event at a time, and waits for
 * events to end. The constructor stores the instance's address in its own registered context, and
 * `find` reads it back from there. `claim` and `release` pair each node's semaphore with the id of
 * the event that holds it; `Claim` does this for a set of nodes during a scope.
 */
#include "composition/Instance.h"

#include "runtime/Registry.h"

namespace qoz::composition {

Instance::Instance(std::string identifier)
    : _identifier{std::move(identifier)},
      _own{qozCreateNodeContext(/*hasInstanceData=*/true, /*isComposition=*/true, /*outputEventCount=*/0)}
{
    for (size_t index : creationOrder)
        buildNode(index);
    *_own->instanceData = this;
    qozAddNodeContext(_identifier.c_str(), _own);
}

void Instance::buildNode(size_t index)
{
    const NodeClass &nodeClass = nodes[index].nodeClass;
    NodeContext *context = _nodes[index] = qozCreateNodeContext(nodeClass.isStateful, /*isComposition=*/false, 0);
    qozAddNodeContext(keyOf(index).c_str(), context);
    qozSetNodeContextPortContexts(context,
                                  static_cast<PortContext **>(std::calloc(nodeClass.ports.size(), sizeof(void *))));

    for (PortRef ref : portsOf(index)) {
        const Port &port = ref.port();
        void *cell = port.hasData() ? std::calloc(1, port.type.size) : nullptr;
        const std::string queueLabel = std::string{"org.qoz.composition."} + ref.identifier();
        context->portContexts[ref.index] =
            qozCreatePortContext(cell, port.kind == PortKind::trigger, queueLabel.c_str());
        qozAddPortIdentifier(_identifier.c_str(), ref.identifier(), cell, &context->semaphore, index, typeIndex(port));
    }
}

Instance::~Instance()
{
    for (size_t index : creationOrder)
        qozFreeNodeContext(_nodes[index], nodes[index].nodeClass.ports.size());
    qozFreeNodeContext(_own, 0);
}

Instance *Instance::find(const char *identifier)
{
    NodeContext *own = qozGetNodeContext(identifier);
    return own && own->executingGroup ? static_cast<Instance *>(*own->instanceData) : nullptr;
}

std::string Instance::keyOf(size_t node) const
{
    return _identifier + "__" + nodes[node].identifier;
}

bool Instance::claim(size_t index, uint64_t eventId, bool shouldBlock)
{
    NodeContext &claimed = node(index);
    // An event may claim a node again without blocking on itself, but one release gives the node
    // back.
    if (claimed.claimingEventId == eventId)
        return true;
    if (shouldBlock)
        claimed.semaphore.wait();
    else if (!claimed.semaphore.tryWait())
        return false;
    claimed.claimingEventId = eventId;
    return true;
}

void Instance::release(size_t index)
{
    // Cleared before the signal, since afterwards the next claimant may already have written its
    // own id.
    node(index).claimingEventId = 0;
    node(index).semaphore.signal();
}

void Instance::drain(const Trigger &trigger) const
{
    // The queue is serial, so this empty block runs after everything queued earlier.
    port(trigger.port).triggerQueue->sync([] {});
}

void Instance::finishEvents()
{
    // The queues come first: an event joins the group only at the end of its queue block, so the
    // group alone would miss those still queued.
    for (const Trigger &trigger : triggers)
        drain(trigger);
    runningEvents().wait();
}

Claim::Claim(Instance &instance, IndexSet held) : _instance{instance}, _held{held}
{
    const uint64_t eventId = qozGetNextEventId();
    for (size_t node : _held)
        _instance.claim(node, eventId);
}

Claim::~Claim()
{
    for (size_t node : _held)
        _instance.release(node);
}

} // namespace qoz::composition
