// The composition "- 2 Rilk 1", module key 02Rilk1, under any composition identifier.
// The entry points of `base/CompositionEntry.h` are these, for the instance "Top".
//
// Given an identifier that names no instance, a function logs that and does nothing.
#pragma once

#include "library/window/QozWindowReference.h"
#include "type/QozAudioSamples.h"

extern "C" {

/// Builds and registers the contexts, and gives every port its first value.
void qoz02Rilk1__compositionContextInit(const char *composition);

/// Waits for the events that are still running, then frees the contexts. The input values of a node that a
/// replacement keeps stay alive, since the serialized state may refer to them by address.
void qoz02Rilk1__compositionContextFini(const char *composition);

// A node that a replacement keeps is neither finalised by the old composition nor initialised by the new one.
void qoz02Rilk1__nodeInstanceInit(const char *composition);
void qoz02Rilk1__nodeInstanceFini(const char *composition, void *);
void qoz02Rilk1__nodeInstanceTriggerStart(const char *composition, void *);
void qoz02Rilk1__nodeInstanceTriggerStop(const char *composition, void *);

/// Claims a node for an event, and tells whether the event now holds it. Claim in ascending order of index.
bool qoz02Rilk1__compositionWaitForNode(const char *composition, uint64_t nodeIndex, uint64_t eventId,
                                        bool shouldBlock);

/// For the caller to free; null for a port without a value. `isThreadSafe` waits for the port's node.
char *qoz02Rilk1__compositionGetPortValue(const char *composition, const char *portIdentifier, int serialization,
                                          bool isThreadSafe);

/// `updatesNode` has a collection node pass the change on to its host, and a trigger node rebind its triggers.
/// Without `hasOldValue` the port's value is not released; without `hasNewValue` none is made.
void qoz02Rilk1__compositionSetPortValue(const char *composition, const char *portIdentifier, const char *value,
                                         bool isThreadSafe, bool updatesNode, bool sendsTelemetry, bool hasOldValue,
                                         bool hasNewValue);

/// The input values and the addresses of the instance data, as a DOT graph for the caller to free. While no event runs.
char *qoz02Rilk1__compositionSerialize(const char *composition);

/// Takes what it can from a serialized state. Between context init and instance init.
void qoz02Rilk1__compositionUnserialize(const char *composition, const char *state);

// The trigger functions of "Top". Any thread; they never wait.
void Top__02Rilk1__FireOnStart__started();
void Top__02Rilk1__ReceiveLiveAudio__receivedChannels(QozList_QozAudioSamples channels);
void Top__02Rilk1__RenderLayersToWindow__showedWindow(QozWindowReference window);
void Top__02Rilk1__RenderLayersToWindow__requestedFrame(QozReal time);
}
