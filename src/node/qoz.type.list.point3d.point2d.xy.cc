/*
 * Makes 2D points from 3D ones by copying x and y and dropping z, without any projection. Order
 * and number of the points stay the same.
 */
#include "node/qoz.type.list.point3d.point2d.xy.h"

#include "node/ListBuilding.h"

using namespace qoz::node;

// The delimiter `json` is needed because the title contains `)"`, which would end a plain raw
// string.
QOZ_MODULE_DETAILS(qoz_type_list_point3d_point2d_xy, R"json({
    "title" : "Convert 3D Point List to 2D Point List (X,Y)",
    "description" : "Outputs a list of just the (X,Y) part of a list of 3D points (X,Y,Z).", "version" : "1.0.1"
})json");

void qoz_type_list_point3d_point2d_xy__nodeEvent(QozList_QozPoint3d xyz, QozList_QozPoint2d *xy)
{
    *xy = mapList<QozPoint2d_Type>(xyz, [](QozPoint3d point) { return QozPoint2d{point.x, point.y}; });
}
