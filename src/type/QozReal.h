// A 64-bit floating-point number.
#pragma once

#include "type/list/QozList.h"

#include <cmath>

using QozReal = double;

QOZ_DECLARE_TYPE(QozReal);
QOZ_DECLARE_LIST(QozReal);
QOZ_DECLARE_LIST_ORDER(QozReal);

namespace qoz {

/// The difference below which reals, and what is made of them, count as equal.
constexpr double tolerance = 0.00001;

} // namespace qoz

extern "C" {

/// All three give 0 for no terms.
QozReal QozReal_min(const QozReal *terms, uint64_t count);
QozReal QozReal_max(const QozReal *terms, uint64_t count);
QozReal QozReal_average(QozList_QozReal terms);

QozReal QozReal_wrap(QozReal value, QozReal minimum, QozReal maximum);

/// The bounds are included, and may come in either order. For the state, see `QozInteger_setRandomState`.
QozReal QozReal_random(QozReal minimum, QozReal maximum);
QozReal QozReal_randomWithState(unsigned short state[3], QozReal minimum, QozReal maximum);

/// Equality is tolerant and the order is not, so two reals may be both equal and ordered.
inline bool QozReal_areEqual(QozReal a, QozReal b)
{
    return std::fabs(a - b) <= qoz::tolerance;
}

constexpr bool QozReal_isLessThan(QozReal a, QozReal b)
{
    return a < b;
}

/// A value that is not a number gives the minimum.
inline QozReal QozReal_clamp(QozReal value, QozReal minimum, QozReal maximum)
{
    return std::fmin(std::fmax(value, minimum), maximum);
}

constexpr QozReal QozReal_lerp(QozReal a, QozReal b, float t)
{
    return a * (1 - t) + b * t;
}

/// Keeps a divisor at least a millionth away from zero.
inline QozReal QozReal_makeNonzero(QozReal value)
{
    constexpr double least = 0.000001;
    return std::fabs(value) < least ? std::copysign(least, value) : value;
}

constexpr QozReal QozReal_scale(QozReal a, QozReal b)
{
    return a * b;
}
}
