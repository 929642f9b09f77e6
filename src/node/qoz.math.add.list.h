// Adds two lists item by item. The tail of the longer stays as it is.
#pragma once

#include "node/Port.h"
#include "type/QozPoint2d.h"

extern "C" void qoz_math_add_list_2_QozPoint2d__nodeEvent(QozList_QozPoint2d list1, QozList_QozPoint2d list2,
                                                          QozList_QozPoint2d *summedList);

namespace qoz::node {

struct AddPointLists {
    static constexpr auto identifier = "qoz.math.add.list.2.QozPoint2d", title = "Add Lists", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozPoint2d_Type>("list1"),
        input<QozList_QozPoint2d_Type>("list2"),
        output<QozList_QozPoint2d_Type>("summedList"),
    };
    static constexpr auto event = qoz_math_add_list_2_QozPoint2d__nodeEvent;
};

} // namespace qoz::node
