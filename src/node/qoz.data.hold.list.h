// Keeps the latest list that arrived, and hands it on only when refreshed.
#pragma once

#include "node/Port.h"
#include "type/QozAudioSamples.h"

namespace qoz::node {

struct HoldAudioListState {
    // Needed because the value of `newValue` alone does not tell whether one has arrived: an empty
    // list may be a real value.
    bool hasNewValueReceivedEvent = false;
};

} // namespace qoz::node

extern "C" {

qoz::node::HoldAudioListState *qoz_data_hold_list_QozAudioSamples__nodeInstanceInit();
// Runs its choice again on each call, and so stores the latest list even when the event goes no
// further. `initialValueEvent` plays no part.
void qoz_data_hold_list_QozAudioSamples__nodeInstanceEvent(qoz::node::HoldAudioListState **cell,
                                                           QozList_QozAudioSamples initialValue, bool initialValueEvent,
                                                           QozList_QozAudioSamples newValue, bool newValueEvent,
                                                           QozList_QozAudioSamples *heldValue);
void qoz_data_hold_list_QozAudioSamples__nodeInstanceFini(qoz::node::HoldAudioListState **cell);
}

namespace qoz::node {

struct HoldAudioList {
    static constexpr auto identifier = "qoz.data.hold.list.QozAudioSamples", title = "Hold List", version = "1.0.0";
    // Both inputs are blocked, so a new list is stored without an event leaving by the output;
    // `refresh` is open and lets one through. This is what allows a feedback loop to end here. The
    // two inputs have the same type and are told apart by their order alone: swapping them here
    // but not in the event function would still compile, and exchange their meaning.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozAudioSamples_Type>("initialValue", Passage::blocked),
        input<QozList_QozAudioSamples_Type>("newValue", Passage::blocked),
        output<QozList_QozAudioSamples_Type>("heldValue"),
    };

    using State = HoldAudioListState;
    static constexpr auto init = qoz_data_hold_list_QozAudioSamples__nodeInstanceInit;
    static constexpr auto event = qoz_data_hold_list_QozAudioSamples__nodeInstanceEvent;
    static constexpr auto fini = qoz_data_hold_list_QozAudioSamples__nodeInstanceFini;
};

} // namespace qoz::node
