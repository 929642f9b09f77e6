/*
 * Calls the trigger the first time an instance is started and remembers that in the instance's
 * state, so later starts with the same state stay silent.
 */
#include "node/qoz.event.fireOnStart.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_event_fireOnStart, R"({
    "title" : "Fire on Start", "keywords" : [ "begin", "init", "launch", "main", "pulse", "signal" ],
    "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

FireOnStartState *qoz_event_fireOnStart__nodeInstanceInit()
{
    return registered(new FireOnStartState, "hasStarted");
}

void qoz_event_fireOnStart__nodeInstanceTriggerStart(FireOnStartState **cell, void (*started)())
{
    // `std::exchange` sets the flag before `started` runs, so a nested start finds it set.
    if (!std::exchange((*cell)->hasStarted, true))
        started();
}

void qoz_event_fireOnStart__nodeInstanceEvent(FireOnStartState **) {}

void qoz_event_fireOnStart__nodeInstanceFini(FireOnStartState **) {}
