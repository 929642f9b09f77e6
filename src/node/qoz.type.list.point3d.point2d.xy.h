// 3D points without their z.
#pragma once

#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozPoint3d.h"

// `xyz` is not changed; the 2D points go to a separate list written to `*xy`.
extern "C" void qoz_type_list_point3d_point2d_xy__nodeEvent(QozList_QozPoint3d xyz, QozList_QozPoint2d *xy);

namespace qoz::node {

// The `xy` in the identifier names the coordinates that are kept.
struct Points3dTo2d {
    static constexpr auto identifier = "qoz.type.list.point3d.point2d.xy",
                          title = "Convert 3D Point List to 2D Point List", version = "1.0.1";
    // Input and output differ in item type, so one cannot stand in for the other.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozPoint3d_Type>("xyz"),
        output<QozList_QozPoint2d_Type>("xy"),
    };
    static constexpr auto event = qoz_type_list_point3d_point2d_xy__nodeEvent;
};

} // namespace qoz::node
