/*
 * Works out where a timed movement stands. Time first becomes a phase from 0 to 1 according to the
 * loop type, the phase becomes a share of the way through curve and easing, and the share is then
 * applied to a number or to each component of a point. A point therefore uses one share for all
 * its components and moves in a straight line, however uneven its speed.
 */
#include "type/QozCurve.h"

#include "type/Components.h"

using namespace qoz;

constexpr Enumerator<QozCurve> rows[] = {
    {QozCurve_Linear, "linear", "Linear"},
    {QozCurve_Quadratic, "quadratic", "Quadratic"},
    {QozCurve_Cubic, "cubic", "Cubic"},
    {QozCurve_Circular, "circular", "Circular"},
    {QozCurve_Exponential, "exponential", "Exponential"},
};
constexpr Enumeration<QozCurve> curves{rows, rows[0]};

QOZ_DEFINE_ENUMERATION(QozCurve, curves, R"({
    "title" : "Curve", "description" : "Type of curve.", "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozList_QozCurve", "QozCurveEasing", "QozLoopType", "QozPoint2d", "QozPoint3d", "QozReal" ] })");

namespace {

/// How far into one pass of the movement `time` is, from 0 to 1.
double phase(double time, double duration, QozLoopType loopType)
{
    const double passes = time / duration;
    switch (loopType) {
    case QozLoopType_Loop:
        // The remainder keeps the sign of the time, so one pass is added before the start: -0.25
        // passes become 0.75.
        return std::fmod(passes, 1) + (time < 0 ? 1 : 0);
    case QozLoopType_Mirror: {
        // A round trip takes two passes and the second runs backwards: 1.25 passes give 0.75, and
        // -0.25 gives 1.75 and then 0.25.
        const double roundTrip = std::fmod(passes, 2) + (time < 0 ? 2 : 0);
        return roundTrip > 1 ? 2 - roundTrip : roundTrip;
    }
    default:
        // The movement holds at its ends. With a duration of 0 it is finished for positive times
        // and at the start for time 0, where the quotient is not a number and fails the
        // comparison.
        return passes > 0 ? std::min(passes, 1.) : 0;
    }
}

/// A valley whose floor is at 0, and which reaches 1 at -1 and at 1.
double shape(double x, QozCurve curve)
{
    switch (curve) {
    case QozCurve_Linear:
        return std::fabs(x);
    case QozCurve_Quadratic:
        return x * x;
    case QozCurve_Cubic:
        return std::fabs(x * x * x);
    case QozCurve_Circular:
        // Needs x from -1 to 1, or the root is not a number; phase and progress keep to that
        // range.
        return 1 - std::sqrt(1 - x * x);
    case QozCurve_Exponential:
        // Comes close to the floor without touching it: at 0 it gives 2^-10, about 0.001.
        return std::exp2(10 * (std::fabs(x) - 1));
    }
    return x;
}

/// How much of the way is covered at phase `f`: the valley's floor is laid where the movement is to be slowest.
double progress(double f, QozCurve curve, QozCurveEasing easing)
{
    // For a quadratic curve at phase 0.25, Out gives 1 - 0.75² = 0.4375, InOut 0.5²/2 = 0.125 and
    // Middle (1 - 0.5²)/2 = 0.375, while In gives 0.0625. For the linear curve each easing returns
    // the phase itself.
    switch (easing) {
    case QozCurveEasing_Out:
        return 1 - shape(f - 1, curve);
    case QozCurveEasing_InOut:
        return f < 0.5 ? shape(2 * f, curve) / 2 : 1 - shape(2 * (f - 1), curve) / 2;
    case QozCurveEasing_Middle: {
        const double y = shape(2 * (f - 0.5), curve);
        return f < 0.5 ? (1 - y) / 2 : (y + 1) / 2;
    }
    default:
        return shape(f, curve);
    }
}

double between(double start, double end, double share)
{
    return start + share * (end - start);
}

template <class Point>
Point between(Point start, Point end, double share)
{
    // Widening to double selects the plain overload above; float arguments would match this
    // template better and send it into itself.
    return components::make<Point>(
        [&](size_t i) { return between(double{components::of(start)[i]}, double{components::of(end)[i]}, share); });
}

} // namespace

QozReal QozReal_curve(QozReal time, QozReal start, QozReal end, QozReal duration, QozCurve curve, QozCurveEasing easing,
                      QozLoopType loopType)
{
    return between(start, end, progress(phase(time, duration, loopType), curve, easing));
}

QozPoint2d QozPoint2d_curve(QozReal time, QozPoint2d start, QozPoint2d end, QozReal duration, QozCurve curve,
                            QozCurveEasing easing, QozLoopType loopType)
{
    return between(start, end, progress(phase(time, duration, loopType), curve, easing));
}

QozPoint3d QozPoint3d_curve(QozReal time, QozPoint3d start, QozPoint3d end, QozReal duration, QozCurve curve,
                            QozCurveEasing easing, QozLoopType loopType)
{
    return between(start, end, progress(phase(time, duration, loopType), curve, easing));
}
