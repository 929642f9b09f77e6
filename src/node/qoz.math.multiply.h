// The product of a list's items; 1 for none.
#pragma once

#include "node/Port.h"
#include "type/QozReal.h"

// `*product` is set before it is read, so it may arrive uninitialised.
extern "C" void qoz_math_multiply_QozReal__nodeEvent(QozList_QozReal values, QozReal *product);

namespace qoz::node {

struct MultiplyReals {
    // Title and version also stand in the module details beside the event function; the two places
    // have to agree.
    static constexpr auto identifier = "qoz.math.multiply.QozReal", title = "Multiply", version = "2.0.0";
    // After `refresh`, the ports have the names and the order of the event's parameters.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozReal_Type>("values"),
        output<QozReal_Type>("product"),
    };
    static constexpr auto event = qoz_math_multiply_QozReal__nodeEvent;
};

} // namespace qoz::node
