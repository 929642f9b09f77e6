// An integer as a real.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"
#include "type/QozReal.h"

// No integer is refused: the conversion has no failure to report.
extern "C" void qoz_type_integer_real__nodeEvent(QozInteger integer, QozReal *real);

namespace qoz::node {

// The node form of a plain cast, for joining an integer output to a real input.
struct IntegerToReal {
    static constexpr auto identifier = "qoz.type.integer.real", title = "Convert Integer to Real Number",
                          version = "1.0.0";
    // One value in, one value out, in the event's order.
    static constexpr Port ports[] = {
        refresh,
        input<QozInteger_Type>("integer"),
        output<QozReal_Type>("real"),
    };
    static constexpr auto event = qoz_type_integer_real__nodeEvent;
};

} // namespace qoz::node
