// Finding nodes and ports by identifier, and numbering events.
//
// A composition fills the registry while it is set up, on one thread; from then on it is read without a lock.
// It owns nothing that it points to. A lookup that misses logs, and gives null or 0.
#pragma once

#include "runtime/QozRuntimeContext.h"

extern "C" {

extern std::atomic<uint64_t> qozLastEventId;

/// The first is 1, so 0 never names an event. Any thread.
uint64_t qozGetNextEventId();

/// A node's key is the composition identifier, two underscores and the node identifier. A composition's own context
/// goes by the composition identifier alone.
void qozAddNodeContext(const char *key, NodeContext *node);
NodeContext *qozGetNodeContext(const char *key);

void qozAddPortIdentifier(const char *composition, const char *port, void *data,
                          qoz::platform::Semaphore *nodeSemaphore, unsigned long nodeIndex, unsigned long typeIndex);
void *qozGetDataForPort(const char *composition, const char *port);
qoz::platform::Semaphore *qozGetNodeSemaphoreForPort(const char *composition, const char *port);
unsigned long qozGetNodeIndexForPort(const char *composition, const char *port);
unsigned long qozGetTypeIndexForPort(const char *composition, const char *port);

// For building identifiers. The caller frees the result.
char *qozConcatenateStrings(const char *const *texts, size_t count);
char *qozConcatenateStrings2(const char *first, const char *second);
char *qozConcatenateStrings3(const char *first, const char *second, const char *third);
}
