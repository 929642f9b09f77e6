// The functions through which the runtime drives a composition. It knows nothing else of it.
//
// A port identifier is the node identifier, two underscores and the port's name. Texts that are passed in stay the
// caller's; a `char *` result is the caller's to free, and may be null.
#pragma once

extern "C" {

enum QozSerialization : int { QozSerialization_Summary, QozSerialization_Text, QozSerialization_InterprocessText };

// The life of a composition, outermost first. The runtime calls these one at a time.

/// Builds and registers the contexts. No trigger fires before it returns.
void qozSetup();
void qozCleanup();

/// Makes the instance data of the stateful nodes. It may wait for the main thread.
void qozInstanceInit();
void qozInstanceFini();

/// These two alternate as the composition is unpaused and paused. After a stop, no event is running.
void qozInstanceTriggerStart();
void qozInstanceTriggerStop();

// Ports, at any time between set-up and clean-up.

char *qozGetPortValue(const char *portIdentifier, int serialization);
void qozSetInputPortValue(const char *portIdentifier, const char *value);

/// Fires a trigger again with the value it last fired.
void fireTriggerPortEvent(const char *portIdentifier);

// Published ports. The arrays stay the composition's, and are as long as the counts say.

int getPublishedInputPortCount();
int getPublishedOutputPortCount();
const char *const *getPublishedInputPortNames();
const char *const *getPublishedOutputPortNames();
const char *const *getPublishedInputPortTypes();
const char *const *getPublishedOutputPortTypes();
const char *const *getPublishedInputPortDetails();
const char *const *getPublishedOutputPortDetails();
char *getPublishedInputPortValue(const char *name, bool isInterprocess);
char *getPublishedOutputPortValue(const char *name, bool isInterprocess);
void setPublishedInputPortValue(const char *name, const char *value);
void firePublishedInputPortEvent(const char *name);

// For a host that replaces a running composition within its process, while no event runs.

char *qozSerialize();
void qozUnserialize(const char *state);
}
