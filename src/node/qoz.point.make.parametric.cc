/*
 * Turns three formulas into a list of 3D points by way of `QozPointsParametric1d_generate`, which
 * does all the work.
 */
#include "node/qoz.point.make.parametric.h"

#include "library/math/QozPointsParametric.h"

// The dependency named here is the library whose header is included above.
QOZ_MODULE_DETAILS(qoz_point_make_parametric, R"({
    "title" : "Make Parametric Points", "keywords" : [ "math", "expression", "shape" ], "version" : "1.0.1",
    "dependencies" : [ "QozPointsParametric" ], "node" : { "exampleCompositions" : [ ] } })");

// The generator takes `time` after `subdivisions`, whereas here it comes first, so the arguments
// cannot be passed on in parameter order.
void qoz_point_make_parametric__nodeEvent(QozReal time, QozText xExpression, QozText yExpression, QozText zExpression,
                                          QozInteger subdivisions, QozReal uMin, QozReal uMax,
                                          QozList_QozPoint3d *points)
{
    *points = QozPointsParametric1d_generate(xExpression, yExpression, zExpression, subdivisions, time, uMin, uMax);
}
