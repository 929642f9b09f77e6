// Where a layer is put: scaled, then rotated, then translated.
#pragma once

#include "type/QozPoint2d.h"

struct QozTransform2d {
    QozPoint2d translation;
    QozReal rotation; ///< Radians, anticlockwise.
    QozPoint2d scale;
};

QOZ_DECLARE_TYPE(QozTransform2d);

extern "C" {

QozTransform2d QozTransform2d_makeIdentity();
QozTransform2d QozTransform2d_make(QozPoint2d translation, QozReal rotation, QozPoint2d scale);
}
