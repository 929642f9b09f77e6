// Where an eased movement stands at a given time.
#pragma once

#include "node/Port.h"
#include "type/QozCurve.h"
#include "type/QozCurveEasing.h"
#include "type/QozLoopType.h"
#include "type/QozReal.h"

// The first four parameters are all reals, so the compiler does not notice when two of them are
// swapped. `time` and `duration` count in the same unit.
extern "C" void qoz_motion_curve_QozReal__nodeEvent(QozReal time, QozReal startPosition, QozReal endPosition,
                                                    QozReal duration, QozCurve curve, QozCurveEasing easing,
                                                    QozLoopType loop, QozReal *value);

namespace qoz::node {

// The movement runs between two single reals, not points.
struct RealCurve {
    static constexpr auto identifier = "qoz.motion.curve.QozReal", title = "Curve", version = "2.0.0";
    // The seven inputs keep the order of the event's parameters, and `value`, the pointer
    // parameter, comes last.
    static constexpr Port ports[] = {
        refresh,
        input<QozReal_Type>("time"),
        input<QozReal_Type>("startPosition"),
        input<QozReal_Type>("endPosition"),
        input<QozReal_Type>("duration"),
        input<QozCurve_Type>("curve"),
        input<QozCurveEasing_Type>("easing"),
        input<QozLoopType_Type>("loop"),
        output<QozReal_Type>("value"),
    };
    // The event gets `time` as an input and reads no clock itself.
    static constexpr auto event = qoz_motion_curve_QozReal__nodeEvent;
};

} // namespace qoz::node
