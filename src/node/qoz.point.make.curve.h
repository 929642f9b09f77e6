// Values at even steps along an eased curve, both ends included.
#pragma once

#include "node/Port.h"
#include "type/QozCurve.h"
#include "type/QozCurveEasing.h"
#include "type/QozInteger.h"
#include "type/QozReal.h"

// `numberOfPoints` counts the points, not the steps between them: 5 points make 4 steps. Zero and
// negative numbers ask for an empty list.
extern "C" void qoz_point_make_curve_QozReal__nodeEvent(QozReal startPosition, QozReal endPosition, QozCurve curve,
                                                        QozCurveEasing easing, QozInteger numberOfPoints,
                                                        QozList_QozReal *points);

namespace qoz::node {

// Unlike a node that follows a movement over time, this one has no time, duration or loop input;
// it gives the whole curve at once.
struct MakeRealsAlongCurve {
    static constexpr auto identifier = "qoz.point.make.curve.QozReal", title = "Make Points along Curve",
                          version = "1.0.0";
    // `numberOfPoints` is the one integer among the inputs, and the output is a list though both
    // positions are single reals.
    static constexpr Port ports[] = {
        refresh,
        input<QozReal_Type>("startPosition"),
        input<QozReal_Type>("endPosition"),
        input<QozCurve_Type>("curve"),
        input<QozCurveEasing_Type>("easing"),
        input<QozInteger_Type>("numberOfPoints"),
        output<QozList_QozReal_Type>("points"),
    };
    static constexpr auto event = qoz_point_make_curve_QozReal__nodeEvent;
};

} // namespace qoz::node
