/*
 * Creates, reads, changes and frees the run-time state of nodes and their ports. A node is created
 * first, is then given its array of ports, and only after that may its ports be reached by index.
 * Parts that a port or node doesn't need are left out at creation, and their getters then return
 * null. The getters hand out pointers that still belong to the context, and no function here takes
 * a lock.
 */
#include "runtime/QozRuntimeContext.h"

using namespace qoz::platform;

PortContext *qozCreatePortContext(void *data, bool isTrigger, const char *queueLabel)
{
    auto *port = new PortContext;
    port->data.reset(data);
    if (isTrigger) {
        port->triggerQueue = std::make_unique<SerialQueue>(qoz::orElse(queueLabel));
        // Starts at 1, so the first wait passes at once and the next one blocks until a signal.
        port->triggerSemaphore = std::make_unique<Semaphore>(1);
    }
    return port;
}

NodeContext *qozCreateNodeContext(bool hasInstanceData, bool isComposition, size_t outputEventCount)
{
    auto *node = new NodeContext;
    // The cell is zeroed, so it holds null until instance data is stored in it.
    if (hasInstanceData)
        node->instanceData.reset(static_cast<void **>(std::calloc(1, sizeof(void *))));
    if (isComposition) {
        node->executingGroup = std::make_unique<Group>();
        // All flags start out false. Only a composition has them, so the output event functions
        // must not be called for other nodes.
        node->outputEvents = std::make_unique<bool[]>(outputEventCount);
    }
    return node;
}

void qozFreePortContext(PortContext *port)
{
    delete port;
}

// `portCount` must match the array, which holds plain pointers: a port beyond the count would not
// be freed.
void qozFreeNodeContext(NodeContext *node, size_t portCount)
{
    for (size_t i = 0; i < portCount; ++i)
        qozFreePortContext(node->portContexts[i]);
    delete node;
}

void qozSetPortContextEvent(PortContext *port, bool event)
{
    port->event = event;
}

bool qozGetPortContextEvent(PortContext *port)
{
    return port->event;
}

void *qozGetPortContextData(PortContext *port)
{
    return port->data.get();
}

SerialQueue *qozGetPortContextTriggerQueue(PortContext *port)
{
    return port->triggerQueue.get();
}

Semaphore *qozGetPortContextTriggerSemaphore(PortContext *port)
{
    return port->triggerSemaphore.get();
}

void qozSetPortContextTriggerFunction(PortContext *port, QozTriggerFunction function)
{
    port->triggerFunction = function;
}

QozTriggerFunction qozGetPortContextTriggerFunction(PortContext *port)
{
    return port->triggerFunction;
}

void qozSetNodeContextPortContexts(NodeContext *node, PortContext **ports)
{
    // The node takes over the array. An array it held before is released, but not the ports in it.
    node->portContexts.reset(ports);
}

PortContext *qozGetNodeContextPortContext(NodeContext *node, size_t index)
{
    return node->portContexts[index];
}

void qozSetNodeContextInstanceData(NodeContext *node, void **cell)
{
    node->instanceData.reset(cell);
}

void **qozGetNodeContextInstanceData(NodeContext *node)
{
    return node->instanceData.get();
}

Semaphore *qozGetNodeContextSemaphore(NodeContext *node)
{
    // Part of the node itself, so unlike the executing group it exists for every node.
    return &node->semaphore;
}

void qozSetNodeContextClaimingEventId(NodeContext *node, uint64_t eventId)
{
    node->claimingEventId = eventId;
}

uint64_t qozGetNodeContextClaimingEventId(NodeContext *node)
{
    return node->claimingEventId;
}

Group *qozGetNodeContextExecutingGroup(NodeContext *node)
{
    return node->executingGroup.get();
}

void qozSetNodeContextExecutingEventId(NodeContext *node, uint64_t eventId)
{
    node->executingEventId = eventId;
}

uint64_t qozGetNodeContextExecutingEventId(NodeContext *node)
{
    return node->executingEventId;
}

void qozSetNodeContextOutputEvent(NodeContext *node, size_t index, bool event)
{
    node->outputEvents[index] = event;
}

bool qozGetNodeContextOutputEvent(NodeContext *node, size_t index)
{
    return node->outputEvents[index];
}

// Clears the ports' flags only; a composition's output events keep their values.
void qozResetNodeContextEvents(NodeContext *node, size_t portCount)
{
    for (size_t i = 0; i < portCount; ++i)
        node->portContexts[i]->event = false;
}
