/*
 * Gives the value of an eased movement at one moment by passing the inputs on to `QozReal_curve`.
 * It keeps no state between calls, so a result depends on the inputs alone.
 */
#include "node/qoz.motion.curve.h"

QOZ_MODULE_DETAILS(qoz_motion_curve_QozReal, R"({
    "title" : "Curve", "keywords" : [ "ease", "easing", "quadratic", "gravity", "bounce", "cubic", "circular",
    "exponential", "logarithmic", "interpolation", "LFO", "Wave Generator" ], "version" : "2.0.0",
    "genericTypes" : { "QozReal" : { "compatibleTypes" : [ "QozReal", "QozPoint2d", "QozPoint3d" ] } },
    "node" : { "exampleCompositions" : [ ] } })");

// Nothing is checked here: what a duration of 0 or a time outside the movement gives is settled in
// `QozReal_curve`.
void qoz_motion_curve_QozReal__nodeEvent(QozReal time, QozReal startPosition, QozReal endPosition, QozReal duration,
                                         QozCurve curve, QozCurveEasing easing, QozLoopType loop, QozReal *value)
{
    *value = QozReal_curve(time, startPosition, endPosition, duration, curve, easing, loop);
}
