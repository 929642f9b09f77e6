/*
 * Samples an eased curve by using each item's index as the time and the last index as the
 * duration. The first point therefore falls on the start and the last on the end.
 */
#include "node/qoz.point.make.curve.h"

#include "node/ListBuilding.h"

using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_point_make_curve_QozReal, R"({
    "title" : "Make Points along Curve", "keywords" : [ "math", "number", "shape", "ease", "easing", "quadratic",
    "cubic", "circular", "exponential", "logarithmic" ], "version" : "1.0.0",
    "genericTypes" : { "QozReal" : { "compatibleTypes" : [ "QozReal", "QozPoint2d", "QozPoint3d" ] } },
    "node" : { "exampleCompositions" : [ ] } })");

void qoz_point_make_curve_QozReal__nodeEvent(QozReal startPosition, QozReal endPosition, QozCurve curve,
                                             QozCurveEasing easing, QozInteger numberOfPoints, QozList_QozReal *points)
{
    // A negative number becomes 0 before the conversion to the unsigned `size_t`, where it would
    // turn into a huge count.
    const size_t count = std::max<QozInteger>(numberOfPoints, 0);
    *points = generateList<QozReal_Type>(count, [&](size_t i) {
        // With 5 points the duration is 4, so index 2 lies halfway in time. A single point has
        // both time and duration 0.
        return QozReal_curve(i, startPosition, endPosition, count - 1, curve, easing, QozLoopType_None);
    });
}
