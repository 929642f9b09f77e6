// Axis-aligned boxes, for the bounds of meshes and scenes.
#pragma once

#include "type/QozPoint3d.h"

struct QozBox {
    QozPoint3d center;
    QozPoint3d size; ///< The full extent along each axis.
};

extern "C" {

constexpr QozBox QozBox_make(QozPoint3d center, QozPoint3d size)
{
    return {center, size};
}

QozBox QozBox_makeWithPoints(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax);

/// The smallest box that holds both.
QozBox QozBox_encapsulate(QozBox a, QozBox b);
}
