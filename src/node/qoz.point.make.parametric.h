// Points whose coordinates are formulas of `u`, which runs over a range in even steps.
#pragma once

#include "node/Port.h"
#include "type/QozInteger.h"
#include "type/QozPoint3d.h"
#include "type/QozReal.h"
#include "type/QozText.h"

// The formulas arrive as text, one for each coordinate. `time` is handed over separately from the
// range of `u`, so the same range can give other points at another time.
extern "C" void qoz_point_make_parametric__nodeEvent(QozReal time, QozText xExpression, QozText yExpression,
                                                     QozText zExpression, QozInteger subdivisions, QozReal uMin,
                                                     QozReal uMax, QozList_QozPoint3d *points);

namespace qoz::node {

// The curve has one running variable, `u`, and so needs one range and one number of subdivisions.
struct MakeParametricPoints {
    static constexpr auto identifier = "qoz.point.make.parametric", title = "Make Parametric Points", version = "1.0.1";
    // The three texts share a type, as do `uMin` and `uMax`, so their order is all that keeps them
    // apart in the event.
    static constexpr Port ports[] = {
        refresh,
        input<QozReal_Type>("time"),
        input<QozText_Type>("xExpression"),
        input<QozText_Type>("yExpression"),
        input<QozText_Type>("zExpression"),
        input<QozInteger_Type>("subdivisions"),
        input<QozReal_Type>("uMin"),
        input<QozReal_Type>("uMax"),
        output<QozList_QozPoint3d_Type>("points"),
    };
    static constexpr auto event = qoz_point_make_parametric__nodeEvent;
};

} // namespace qoz::node
