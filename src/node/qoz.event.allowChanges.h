// Lets a value through only when it differs from the one before.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"

namespace qoz::node {

struct AllowIntegerChangesState {
    // Set from the first input by init, then overwritten only when a different value passes, so it
    // equals the last `changedValue` sent, if there was one.
    QozInteger lastValue;
};

} // namespace qoz::node

extern "C" {

qoz::node::AllowIntegerChangesState *qoz_event_allowChanges_QozInteger__nodeInstanceInit(QozInteger value);
// `valueEvent` is not looked at: equality alone decides. `changedValue` and `changedValueEvent`
// are written together or not at all.
void qoz_event_allowChanges_QozInteger__nodeInstanceEvent(qoz::node::AllowIntegerChangesState **cell, QozInteger value,
                                                          bool valueEvent, QozInteger *changedValue,
                                                          bool *changedValueEvent);
void qoz_event_allowChanges_QozInteger__nodeInstanceFini(qoz::node::AllowIntegerChangesState **cell);
}

namespace qoz::node {

struct AllowIntegerChanges {
    static constexpr auto identifier = "qoz.event.allowChanges.QozInteger", title = "Allow Changes", version = "1.1.0";
    // The value and its output each have a `bool` beside them in the event function, which says
    // whether an event came with the value.
    static constexpr Port ports[] = {
        refresh,
        input<QozInteger_Type>("value", Passage::door),
        output<QozInteger_Type>("changedValue"),
    };

    using State = AllowIntegerChangesState;
    static constexpr auto init = qoz_event_allowChanges_QozInteger__nodeInstanceInit;
    static constexpr auto event = qoz_event_allowChanges_QozInteger__nodeInstanceEvent;
    static constexpr auto fini = qoz_event_allowChanges_QozInteger__nodeInstanceFini;
};

} // namespace qoz::node
