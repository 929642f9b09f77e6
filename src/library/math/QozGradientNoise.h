// Perlin and simplex noise: smooth pseudo-random values, roughly from -1 to 1. The functions are pure.
//
// `QozGradientNoise_<family>_<Position>_<Result>` exists for both families, and for positions and results of one to
// four dimensions. A position that is not finite gives a non-number.
#pragma once

#include "type/QozPoint2d.h"
#include "type/QozPoint3d.h"
#include "type/QozPoint4d.h"

/// Expands `X(family, Position, Result)` for each function.
#define QOZ_FOR_EACH_NOISE(X) QOZ_NOISE_FAMILY(X, perlin) QOZ_NOISE_FAMILY(X, simplex)
#define QOZ_NOISE_FAMILY(X, family)                                                                                    \
    QOZ_NOISE_RESULTS(X, family, QozReal)                                                                              \
    QOZ_NOISE_RESULTS(X, family, QozPoint2d)                                                                           \
    QOZ_NOISE_RESULTS(X, family, QozPoint3d) QOZ_NOISE_RESULTS(X, family, QozPoint4d)
#define QOZ_NOISE_RESULTS(X, family, Position)                                                                         \
    X(family, Position, QozReal)                                                                                       \
    X(family, Position, QozPoint2d) X(family, Position, QozPoint3d) X(family, Position, QozPoint4d)

#define QOZ_DECLARE_NOISE(family, Position, Result)                                                                    \
    extern "C" Result QozGradientNoise_##family##_##Position##_##Result(Position position);

QOZ_FOR_EACH_NOISE(QOZ_DECLARE_NOISE)
