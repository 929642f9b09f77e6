// The number of items in a list.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"
#include "type/QozReal.h"

// `itemCount` is written on every call, so it needs no starting value.
extern "C" void qoz_list_count_QozReal__nodeEvent(QozList_QozReal list, QozInteger *itemCount);

namespace qoz::node {

struct CountRealList {
    // The title and version are repeated in the JSON of the .cc file and have to change together.
    static constexpr auto identifier = "qoz.list.count.QozReal", title = "Count Items in List", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozReal_Type>("list"),
        output<QozInteger_Type>("itemCount"),
    };
    static constexpr auto event = qoz_list_count_QozReal__nodeEvent;
};

} // namespace qoz::node
