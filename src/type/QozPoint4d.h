// A point in four dimensions, or a quaternion.
#pragma once

#include "type/QozReal.h"

// As a quaternion, x, y and z are the vector part and w is the scalar part, so (0, 0, 0, 1) is no
// rotation.
struct QozPoint4d {
    float x, y, z, w;
};

QOZ_DECLARE_TYPE(QozPoint4d);

extern "C" {

bool QozPoint4d_areEqual(QozPoint4d a, QozPoint4d b);

QozPoint4d QozPoint4d_random(QozPoint4d minimum, QozPoint4d maximum);
QozPoint4d QozPoint4d_randomWithState(unsigned short state[3], QozPoint4d minimum, QozPoint4d maximum);

constexpr QozPoint4d QozPoint4d_make(float x, float y, float z, float w)
{
    return {x, y, z, w};
}

/// A point of length 0 gives non-numbers.
inline QozPoint4d QozPoint4d_normalize(QozPoint4d point)
{
    // For (1, 1, 1, 1) the length is 2, and each component becomes 0.5.
    const float length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z + point.w * point.w);
    return {point.x / length, point.y / length, point.z / length, point.w / length};
}
}
