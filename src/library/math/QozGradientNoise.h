// Perlin and simplex noise: smooth pseudo-random values, roughly from -1 to 1. The functions are pure.
//
// `QozGradientNoise_<family>_<Position>_<Result>` exists for both families, and for positions and results of one to
// four dimensions. A position that is not finite gives a non-number.
#pragma once

#include "type/QozPoint2d.h"
#include "type/QozPoint3d.h"
#include "type/QozPoint4d.h"

/// Expands `X(family, Position, Result)` for each function.
// clang-format off
#define QOZ_FOR_EACH_NOISE(X) \
    QOZ_NOISES_AT(X, QozReal) QOZ_NOISES_AT(X, QozPoint2d) QOZ_NOISES_AT(X, QozPoint3d) QOZ_NOISES_AT(X, QozPoint4d)
#define QOZ_NOISES_AT(X, Position) \
    X(perlin, Position, QozReal)    X(simplex, Position, QozReal) \
    X(perlin, Position, QozPoint2d) X(simplex, Position, QozPoint2d) \
    X(perlin, Position, QozPoint3d) X(simplex, Position, QozPoint3d) \
    X(perlin, Position, QozPoint4d) X(simplex, Position, QozPoint4d)
// clang-format on

#define QOZ_DECLARE_NOISE(family, Position, Result)                                                                    \
    extern "C" Result QozGradientNoise_##family##_##Position##_##Result(Position position);

QOZ_FOR_EACH_NOISE(QOZ_DECLARE_NOISE)
