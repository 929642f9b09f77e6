// What happens to one node: it executes, and its output travels along its cables.
// The caller holds the node and every node that the cables reach.
#pragma once

#include "composition/Instance.h"

namespace qoz::composition {

/// Executes the node and passes the event on, if one of its inputs has received it.
void passEventThrough(Instance &instance, size_t node);

/// Sends a trigger's value, and the event, along its cables.
void transmitEvent(Instance &instance, PortRef output);

/// Executes a collection node and hands the result to its host, without an event but with telemetry.
void updateCollection(Instance &instance, size_t node);

/// The same for all collection nodes, silently.
void runDataOnlyPass(Instance &instance);

} // namespace qoz::composition
