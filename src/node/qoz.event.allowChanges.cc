/*
 * Compares an incoming value with the last one that got through and reports it only when the two
 * differ. The starting value seeds the state, so it does not itself count as a change. Starting
 * from 5, the inputs 5, 7, 7, 5 let through 7 and then 5.
 */
#include "node/qoz.event.allowChanges.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_event_allowChanges_QozInteger, R"({
    "title" : "Allow Changes", "keywords" : [ "pulse", "watcher", "filter", "hold", "block", "prevent", "unchanged",
    "pass" ], "version" : "1.1.0", "genericTypes" : { "QozInteger" : { "compatibleTypes" : [ "QozBoolean",
    "QozColor", "QozImage", "QozInteger", "QozPoint2d", "QozPoint3d", "QozPoint4d", "QozReal", "QozScreen",
    "QozText", "QozArtNetInputDevice", "QozArtNetOutputDevice", "QozAudioInputDevice", "QozAudioOutputDevice",
    "QozAudioFrame", "QozData", "QozCoordinateUnit", "QozDistribution3d", "QozDragEvent", "QozHidControl",
    "QozHidDevice", "QozImageFormat", "QozFont", "QozMidiController", "QozMidiInputDevice", "QozMidiNote",
    "QozMidiOutputDevice", "QozMidiPitchBend", "QozMultisample", "QozBaudRate", "QozParity", "QozOscInputDevice",
    "QozOscOutputDevice", "QozRelativeTime", "QozRoundingMethod", "QozSerialDevice", "QozVertexAttribute",
    "QozSyphonServerDescription", "QozTempoRange", "QozNumberFormat", "QozIconPosition", "QozMovieFormat",
    "QozVideoFrame", "QozVideoInputDevice", "QozTime", "QozTimeUnit", "QozTimeFormat", "QozWeekday",
    "QozHorizontalAlignment", "QozVerticalAlignment", "QozAnchor" ] } }, "node" : { "exampleCompositions" : [ ] } })");

AllowIntegerChangesState *qoz_event_allowChanges_QozInteger__nodeInstanceInit(QozInteger value)
{
    return registered(new AllowIntegerChangesState{value}, "lastValue");
}

void qoz_event_allowChanges_QozInteger__nodeInstanceEvent(AllowIntegerChangesState **cell, QozInteger value, bool,
                                                          QozInteger *changedValue, bool *changedValueEvent)
{
    // This path writes neither output, so `changedValueEvent` keeps what the caller put there. The
    // flag is set to true below but never to false here.
    if (QozInteger_areEqual(value, (*cell)->lastValue))
        return;
    *changedValue = (*cell)->lastValue = value;
    *changedValueEvent = true;
}

// The state holds one integer and nothing that needs releasing. The state object itself is not
// deleted here.
void qoz_event_allowChanges_QozInteger__nodeInstanceFini(AllowIntegerChangesState **) {}
