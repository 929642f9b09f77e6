// What a running composition keeps for each node and each port.
//
// The records have no lock of their own: whoever holds a node's semaphore owns the node and its ports.
#pragma once

#include "base/Strings.h"
#include "platform/core/Semaphore.h"
#include "platform/core/SerialQueue.h"

#include <atomic>
#include <cstdint>

/// Stands for a trigger function of any signature.
using QozTriggerFunction = void (*)();

struct PortContext {
    bool event = false;                    ///< The port has received, or carries, the current event.
    std::unique_ptr<void, qoz::Free> data; ///< The cell that holds the value; null for an event-only port.

    // For trigger ports only.
    std::unique_ptr<qoz::platform::SerialQueue> triggerQueue;
    std::unique_ptr<qoz::platform::Semaphore> triggerSemaphore; ///< Taken while an event waits for its nodes.
    QozTriggerFunction triggerFunction = nullptr;
};

struct NodeContext {
    std::unique_ptr<PortContext *[], qoz::Free> portContexts;
    std::unique_ptr<void *, qoz::Free> instanceData; ///< The cell that holds the pointer; null for a stateless node.
    qoz::platform::Semaphore semaphore{1};
    std::atomic<uint64_t> claimingEventId = 0; ///< 0 while no event holds the node.

    // For a node that is itself a composition.
    std::unique_ptr<qoz::platform::Group> executingGroup;
    uint64_t executingEventId = 0;
    std::unique_ptr<bool[]> outputEvents;
};

extern "C" {

// Cells and arrays are malloc'd blocks, which a context owns once it is given them. The values inside them are the
// composition's to retain and release.

PortContext *qozCreatePortContext(void *data, bool isTrigger, const char *queueLabel);
NodeContext *qozCreateNodeContext(bool hasInstanceData, bool isComposition, size_t outputEventCount);
void qozFreePortContext(PortContext *port);

/// Also frees the node's first `portCount` ports.
void qozFreeNodeContext(NodeContext *node, size_t portCount);

void qozSetPortContextEvent(PortContext *port, bool event);
bool qozGetPortContextEvent(PortContext *port);
void *qozGetPortContextData(PortContext *port);
qoz::platform::SerialQueue *qozGetPortContextTriggerQueue(PortContext *port);
qoz::platform::Semaphore *qozGetPortContextTriggerSemaphore(PortContext *port);
void qozSetPortContextTriggerFunction(PortContext *port, QozTriggerFunction function);
QozTriggerFunction qozGetPortContextTriggerFunction(PortContext *port);

void qozSetNodeContextPortContexts(NodeContext *node, PortContext **ports);
PortContext *qozGetNodeContextPortContext(NodeContext *node, size_t index);
void qozSetNodeContextInstanceData(NodeContext *node, void **cell);
void **qozGetNodeContextInstanceData(NodeContext *node);
qoz::platform::Semaphore *qozGetNodeContextSemaphore(NodeContext *node);
void qozSetNodeContextClaimingEventId(NodeContext *node, uint64_t eventId);
uint64_t qozGetNodeContextClaimingEventId(NodeContext *node);
qoz::platform::Group *qozGetNodeContextExecutingGroup(NodeContext *node);
void qozSetNodeContextExecutingEventId(NodeContext *node, uint64_t eventId);
uint64_t qozGetNodeContextExecutingEventId(NodeContext *node);
void qozSetNodeContextOutputEvent(NodeContext *node, size_t index, bool event);
bool qozGetNodeContextOutputEvent(NodeContext *node, size_t index);

/// Clears the event flags of the node's first `portCount` ports.
void qozResetNodeContextEvents(NodeContext *node, size_t portCount);
}
