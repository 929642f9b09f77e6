// Multiplies two lists item by item. The last item of the shorter serves for the rest; an empty list counts as ones.
#pragma once

#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"

extern "C" {

// The result is as long as the longer list: 3 points and 1 point give 3. What `*productList` held
// before is neither read nor released.
void qoz_math_multiply_list_2_QozPoint2d__nodeEvent(QozList_QozPoint2d list1, QozList_QozPoint2d list2,
                                                    QozList_QozPoint2d *productList);
// The same rules for length and for the old content of `*productList` apply to reals.
void qoz_math_multiply_list_2_QozReal__nodeEvent(QozList_QozReal list1, QozList_QozReal list2,
                                                 QozList_QozReal *productList);
}

namespace qoz::node {

// The node for points. It differs from the one for reals in its identifier, its port types and its
// event.
struct MultiplyPointLists {
    static constexpr auto identifier = "qoz.math.multiply.list.2.QozPoint2d", title = "Multiply Lists",
                          version = "1.0.0";
    // The two inputs have the same type, so their names and order are what tells them apart; both
    // follow the event's parameters.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozPoint2d_Type>("list1"),
        input<QozList_QozPoint2d_Type>("list2"),
        output<QozList_QozPoint2d_Type>("productList"),
    };
    static constexpr auto event = qoz_math_multiply_list_2_QozPoint2d__nodeEvent;
};

struct MultiplyRealLists {
    static constexpr auto identifier = "qoz.math.multiply.list.2.QozReal", title = "Multiply Lists", version = "1.0.0";
    // These names match those of the point version, with lists of reals as the type throughout.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozReal_Type>("list1"),
        input<QozList_QozReal_Type>("list2"),
        output<QozList_QozReal_Type>("productList"),
    };
    static constexpr auto event = qoz_math_multiply_list_2_QozReal__nodeEvent;
};

} // namespace qoz::node
