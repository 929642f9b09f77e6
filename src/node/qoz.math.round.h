// The nearest integer, halves away from zero; 0 for what is not a number.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"
#include "type/QozReal.h"

extern "C" void qoz_math_round__nodeEvent(QozReal real, QozInteger *rounded);

namespace qoz::node {

struct Round {
    static constexpr auto identifier = "qoz.math.round", title = "Round", version = "2.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozReal_Type>("real"),
        output<QozInteger_Type>("rounded"),
    };
    static constexpr auto event = qoz_math_round__nodeEvent;
};

} // namespace qoz::node
