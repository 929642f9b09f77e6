// Fires one event when the composition starts; not again after a pause or a replacement.
#pragma once

#include "node/Port.h"

namespace qoz::node {

struct FireOnStartState {
    // Nothing here sets it back to false, so a state that is carried over to another run keeps the
    // node silent, while a new state lets it fire again.
    bool hasStarted = false;
};

} // namespace qoz::node

extern "C" {

qoz::node::FireOnStartState *qoz_event_fireOnStart__nodeInstanceInit();
// `started` is called before this function returns, and at most once for a given state.
void qoz_event_fireOnStart__nodeInstanceTriggerStart(qoz::node::FireOnStartState **cell, void (*started)());
void qoz_event_fireOnStart__nodeInstanceEvent(qoz::node::FireOnStartState **cell);
void qoz_event_fireOnStart__nodeInstanceFini(qoz::node::FireOnStartState **cell);
}

namespace qoz::node {

struct FireOnStart {
    static constexpr auto identifier = "qoz.event.fireOnStart", title = "Fire on Start", version = "1.0.0";
    // `started` has no parameter in the event function; its function pointer goes to
    // `triggerStart` alone.
    static constexpr Port ports[] = {
        refresh,
        eventTrigger("started"),
    };

    using State = FireOnStartState;
    static constexpr auto init = qoz_event_fireOnStart__nodeInstanceInit;
    static constexpr auto triggerStart = qoz_event_fireOnStart__nodeInstanceTriggerStart;
    static constexpr auto event = qoz_event_fireOnStart__nodeInstanceEvent;
    static constexpr auto fini = qoz_event_fireOnStart__nodeInstanceFini;
};

} // namespace qoz::node
