/*
 * Stores one of two lists in the output: `initialValue` until the first event at `newValue`, and
 * `newValue` from then on. The choice rests on a single flag in the instance data, as the lists
 * themselves stay in the ports.
 */
#include "node/qoz.data.hold.list.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_data_hold_list_QozAudioSamples, R"({
    "title" : "Hold List", "keywords" : [ "store", "retain", "keep", "sample", "preserve", "feedback", "loop",
    "control flow", "block", "wall" ], "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

HoldAudioListState *qoz_data_hold_list_QozAudioSamples__nodeInstanceInit()
{
    return registered(new HoldAudioListState, "hasNewValueReceivedEvent");
}

// The flag is only ever set, so `initialValue` does not come back, even if it changes later or the
// new list is empty. The list is passed on as it is, not copied; the caller retains it for the
// output.
void qoz_data_hold_list_QozAudioSamples__nodeInstanceEvent(HoldAudioListState **cell,
                                                           QozList_QozAudioSamples initialValue, bool,
                                                           QozList_QozAudioSamples newValue, bool newValueEvent,
                                                           QozList_QozAudioSamples *heldValue)
{
    (*cell)->hasNewValueReceivedEvent |= newValueEvent;
    *heldValue = (*cell)->hasNewValueReceivedEvent ? newValue : initialValue;
}

// The flag holds no references, so there is nothing to give up.
void qoz_data_hold_list_QozAudioSamples__nodeInstanceFini(HoldAudioListState **) {}
