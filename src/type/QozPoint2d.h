// A point or a size in two dimensions, and the rectangle made of both.
#pragma once

#include "type/QozReal.h"

// It has no constructor, so QozPoint2d{} is zero while a plain local variable starts with
// undefined values.
struct QozPoint2d {
    float x, y;
};

// The centre is not a corner: centre (1, 1) with size (2, 4) reaches from (0, -1) to (2, 3).
struct QozRectangle {
    QozPoint2d center, size;
};

QOZ_DECLARE_TYPE(QozPoint2d);
QOZ_DECLARE_LIST(QozPoint2d);

extern "C" {

bool QozPoint2d_areEqual(QozPoint2d a, QozPoint2d b);

QozPoint2d QozPoint2d_random(QozPoint2d minimum, QozPoint2d maximum);
QozPoint2d QozPoint2d_randomWithState(unsigned short state[3], QozPoint2d minimum, QozPoint2d maximum);

/// All zero if the rectangles lie apart or only touch.
QozRectangle QozPoint2d_rectangleIntersection(QozRectangle a, QozRectangle b);
// The smallest rectangle around both. A zero rectangle counts as a point at the origin, so the
// union stretches to there.
QozRectangle QozPoint2d_rectangleUnion(QozRectangle a, QozRectangle b);

constexpr QozRectangle QozRectangle_make(float centerX, float centerY, float width, float height)
{
    return {{centerX, centerY}, {width, height}};
}

constexpr QozPoint2d QozPoint2d_make(float x, float y)
{
    return {x, y};
}

constexpr QozPoint2d QozPoint2d_add(QozPoint2d a, QozPoint2d b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr QozPoint2d QozPoint2d_subtract(QozPoint2d a, QozPoint2d b)
{
    return {a.x - b.x, a.y - b.y};
}

constexpr QozPoint2d QozPoint2d_multiply(QozPoint2d point, float factor)
{
    return {point.x * factor, point.y * factor};
}

// Multiplies x by x and y by y, where QozPoint2d_multiply takes one factor for both.
constexpr QozPoint2d QozPoint2d_scale(QozPoint2d a, QozPoint2d b)
{
    return {a.x * b.x, a.y * b.y};
}
}
