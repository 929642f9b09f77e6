// Multiplies every item of a list by the same factor.
#pragma once

#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"

extern "C" {

// `list` is input alone; the products go to the list written to `*scaledList`, whose former value
// is not read.
void qoz_math_scale_list_QozPoint2d__nodeEvent(QozPoint2d scale, QozList_QozPoint2d list,
                                               QozList_QozPoint2d *scaledList);
// Here the factor is a single real.
void qoz_math_scale_list_QozReal__nodeEvent(QozReal scale, QozList_QozReal list, QozList_QozReal *scaledList);
}

namespace qoz::node {

// The node for points. The factor has the type of one item, not of a list.
struct ScalePointList {
    static constexpr auto identifier = "qoz.math.scale.list.QozPoint2d", title = "Scale List", version = "1.0.0";
    // The factor comes before the list, as in the event's parameters.
    static constexpr Port ports[] = {
        refresh,
        input<QozPoint2d_Type>("scale"),
        input<QozList_QozPoint2d_Type>("list"),
        output<QozList_QozPoint2d_Type>("scaledList"),
    };
    // This has to be the point version of the event, since its parameter types are those of the
    // ports above.
    static constexpr auto event = qoz_math_scale_list_QozPoint2d__nodeEvent;
};

// The counterpart for reals, with an identifier of its own so that the two nodes can be told
// apart.
struct ScaleRealList {
    static constexpr auto identifier = "qoz.math.scale.list.QozReal", title = "Scale List", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozReal_Type>("scale"),
        input<QozList_QozReal_Type>("list"),
        output<QozList_QozReal_Type>("scaledList"),
    };
    static constexpr auto event = qoz_math_scale_list_QozReal__nodeEvent;
};

} // namespace qoz::node
