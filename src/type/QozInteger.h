// A signed 64-bit integer.
#pragma once

#include "type/list/QozList.h"

using QozInteger = int64_t;

QOZ_DECLARE_TYPE(QozInteger);
QOZ_DECLARE_LIST(QozInteger);
QOZ_DECLARE_LIST_ORDER(QozInteger);

extern "C" {

/// Both give 0 for no terms.
QozInteger QozInteger_min(const QozInteger *terms, uint64_t count);
QozInteger QozInteger_max(const QozInteger *terms, uint64_t count);

// In the ranges below both bounds are included, and they may come in either order.

QozInteger QozInteger_wrap(QozInteger value, QozInteger minimum, QozInteger maximum);
QozInteger QozInteger_random(QozInteger minimum, QozInteger maximum);

/// A random state is that of `jrand48`. It belongs to one thread at a time, and every draw advances it.
void QozInteger_setRandomState(unsigned short state[3], QozInteger seed);
QozInteger QozInteger_randomWithState(unsigned short state[3], QozInteger minimum, QozInteger maximum);

/// The value of a hexadecimal digit; 0 for any other character.
QozInteger QozInteger_makeFromHexByte(char digit);

/// The maximum wins over a greater minimum.
constexpr QozInteger QozInteger_clamp(QozInteger value, QozInteger minimum, QozInteger maximum)
{
    return std::min(std::max(value, minimum), maximum);
}

constexpr bool QozInteger_areEqual(QozInteger a, QozInteger b)
{
    return a == b;
}

constexpr bool QozInteger_isLessThan(QozInteger a, QozInteger b)
{
    return a < b;
}
}
