// A colour and its opacity. The components are nominally 0 to 1, and not premultiplied.
#pragma once

#include "type/QozReal.h"
#include "type/QozText.h"

struct QozColor {
    float r, g, b, a;
};

QOZ_DECLARE_TYPE(QozColor);
QOZ_DECLARE_LIST(QozColor);
QOZ_DECLARE_LIST_ORDER(QozColor);

extern "C" {

bool QozColor_areEqual(QozColor a, QozColor b);
bool QozColor_areEqualWithinTolerance(QozColor a, QozColor b, float tolerance);
bool QozColor_isLessThan(QozColor a, QozColor b);

/// The hue is in turns.
QozColor QozColor_makeWithHSLA(QozReal hue, QozReal saturation, QozReal lightness, QozReal alpha);
void QozColor_getHSLA(QozColor color, QozReal *hue, QozReal *saturation, QozReal *lightness, QozReal *alpha);

QozColor QozColor_makeWithCMYKA(QozReal cyan, QozReal magenta, QozReal yellow, QozReal key, QozReal alpha);
void QozColor_getCMYKA(QozColor color, QozReal *cyan, QozReal *magenta, QozReal *yellow, QozReal *key, QozReal *alpha);

/// "#rrggbb" or "#rrggbbaa".
QozText QozColor_getHex(QozColor color, bool includeAlpha);

/// Each colour tints the result in proportion to its opacity.
QozColor QozColor_average(QozList_QozColor colors);

constexpr QozColor QozColor_makeWithRGBA(QozReal r, QozReal g, QozReal b, QozReal a)
{
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)};
}

constexpr void QozColor_getRGBA(QozColor color, QozReal *r, QozReal *g, QozReal *b, QozReal *a)
{
    *r = color.r;
    *g = color.g;
    *b = color.b;
    *a = color.a;
}

constexpr QozColor QozColor_premultiply(QozColor color)
{
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}
}
