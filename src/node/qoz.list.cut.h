// A run of a list's items, as far as they exist.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"
#include "type/QozReal.h"

// `startPosition` and `itemCount` share a type, so only their order tells them apart. The result
// is a list of its own, apart from `list`.
extern "C" void qoz_list_cut_QozReal__nodeEvent(QozList_QozReal list, QozInteger startPosition, QozInteger itemCount,
                                                QozList_QozReal *partialList);

namespace qoz::node {

struct CutRealList {
    static constexpr auto identifier = "qoz.list.cut.QozReal", title = "Cut List", version = "1.0.0";
    // The order after `refresh` is that of the event function's parameters, with the output last.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozReal_Type>("list"),
        input<QozInteger_Type>("startPosition"),
        input<QozInteger_Type>("itemCount"),
        output<QozList_QozReal_Type>("partialList"),
    };
    static constexpr auto event = qoz_list_cut_QozReal__nodeEvent;
};

} // namespace qoz::node
