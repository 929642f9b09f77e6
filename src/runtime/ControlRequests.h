// What each of a runner's requests does; docs/protocol.md lists their frames.
#pragma once

#include "runtime/ControlChannel.h"

extern "C" {

/// A port's value as JSON text, for the caller to free; null if there is no such port.
char *getInputPortString(const char *portIdentifier, bool isInterprocess);
char *getOutputPortString(const char *portIdentifier, bool isInterprocess);

/// `details` with the values of the enumeration `typeName` added as "menuItems", for the caller to free.
/// Null if the type is no enumeration or the details are no JSON object.
char *QozRuntime_mergeEnumDetails(const char *typeName, const char *details);
}

namespace qoz::runtime::control {

/// Reads, carries out and answers one request; one of an unknown type gets no answer. On the control queue.
void serveRequest(Request &request);

} // namespace qoz::runtime::control
