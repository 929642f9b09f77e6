// 4 × 4 matrices as values, for composing the transforms of a tree.
#pragma once

#include "type/QozTransform.h"

#include <array>

namespace qoz {

/// Column-major; the translation is in elements 12 to 14.
using Matrix = std::array<float, 16>;

constexpr Matrix identityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline Matrix matrixOf(const QozTransform &transform)
{
    Matrix matrix;
    QozTransform_getMatrix(transform, matrix.data());
    return matrix;
}

/// The matrix that applies an object's own transform and then the world matrix of its parent.
inline Matrix worldMatrix(const QozTransform &own, const Matrix &parent)
{
    Matrix world;
    QozTransform_multiplyMatrices4x4(matrixOf(own).data(), parent.data(), world.data());
    return world;
}

} // namespace qoz
