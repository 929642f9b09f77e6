// The shape of a movement, and the values along it.
#pragma once

#include "type/Enumeration.h"
#include "type/QozCurveEasing.h"
#include "type/QozLoopType.h"
#include "type/QozPoint2d.h"
#include "type/QozPoint3d.h"

enum QozCurve : int32_t {
    QozCurve_Linear,
    QozCurve_Quadratic,
    QozCurve_Cubic,
    QozCurve_Circular,
    QozCurve_Exponential,
};

QOZ_DECLARE_ENUMERATION(QozCurve);

extern "C" {

/// Where a movement from `start` to `end` that takes `duration` stands at `time`.
QozReal QozReal_curve(QozReal time, QozReal start, QozReal end, QozReal duration, QozCurve curve, QozCurveEasing easing,
                      QozLoopType loopType);
QozPoint2d QozPoint2d_curve(QozReal time, QozPoint2d start, QozPoint2d end, QozReal duration, QozCurve curve,
                            QozCurveEasing easing, QozLoopType loopType);
QozPoint3d QozPoint3d_curve(QozReal time, QozPoint3d start, QozPoint3d end, QozReal duration, QozCurve curve,
                            QozCurveEasing easing, QozLoopType loopType);
}
