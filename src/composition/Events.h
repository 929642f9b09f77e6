// Carrying an event from its trigger through every node that it reaches.
//
// On the trigger's serial queue the event claims all its nodes, so that events of different triggers never interleave
// within one. It then runs its chains, each as soon as those that feed it have finished, and gives each node back the
// moment it has transmitted.
#pragma once

#include "composition/Instance.h"

namespace qoz::composition {

/// Queues an event, or drops it, and returns without waiting. `value` points to a value of the trigger port's type,
/// which the event retains; it is ignored for an event-only trigger.
void fire(Instance &instance, size_t trigger, const void *value);

} // namespace qoz::composition
