// Points from a list of x and a list of y. The shorter list goes on by its last step.
#pragma once

#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"

extern "C" void qoz_point_merge_xy__nodeEvent(QozList_QozReal x, QozList_QozReal y, QozList_QozPoint2d *points);

namespace qoz::node {

struct MergeXY {
    static constexpr auto identifier = "qoz.point.merge.xy", title = "Merge XY Lists", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozReal_Type>("x"),
        input<QozList_QozReal_Type>("y"),
        output<QozList_QozPoint2d_Type>("points"),
    };
    static constexpr auto event = qoz_point_merge_xy__nodeEvent;
};

} // namespace qoz::node
