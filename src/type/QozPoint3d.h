// A point or a direction in three dimensions.
#pragma once

#include "type/QozReal.h"

// QozTransform.cc copies an array of three of these byte by byte into a transform's rotation, so
// the three floats must stay adjacent and alone.
struct QozPoint3d {
    float x, y, z;
};

QOZ_DECLARE_TYPE(QozPoint3d);
QOZ_DECLARE_LIST(QozPoint3d);

extern "C" {

bool QozPoint3d_areEqual(QozPoint3d a, QozPoint3d b);

QozPoint3d QozPoint3d_random(QozPoint3d minimum, QozPoint3d maximum);
QozPoint3d QozPoint3d_randomWithState(unsigned short state[3], QozPoint3d minimum, QozPoint3d maximum);

constexpr QozPoint3d QozPoint3d_make(float x, float y, float z)
{
    return {x, y, z};
}

constexpr QozPoint3d QozPoint3d_add(QozPoint3d a, QozPoint3d b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr QozPoint3d QozPoint3d_subtract(QozPoint3d a, QozPoint3d b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr QozPoint3d QozPoint3d_multiply(QozPoint3d point, float factor)
{
    return {point.x * factor, point.y * factor, point.z * factor};
}

// The order matters: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), and swapping them gives (0, 0, -1).
// Parallel points give zero.
constexpr QozPoint3d QozPoint3d_crossProduct(QozPoint3d a, QozPoint3d b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The squares are taken in single precision, so a component of 1e20 already gives infinity.
inline float QozPoint3d_magnitude(QozPoint3d point)
{
    return std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
}

/// A point of length 0 gives non-numbers.
inline QozPoint3d QozPoint3d_normalize(QozPoint3d point)
{
    // For (3, 0, 4) the length is 5 and the result is (0.6, 0, 0.8).
    const float length = QozPoint3d_magnitude(point);
    return {point.x / length, point.y / length, point.z / length};
}
}
