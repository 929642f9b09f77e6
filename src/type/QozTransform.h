// Where a scene object is put: scaled, then rotated, then translated. Also the 4 × 4 matrices that say the same.
//
// A matrix is 16 floats in column-major order: three axes, then the translation. An output matrix may be an input too.
#pragma once

#include "type/QozInteger.h"
#include "type/QozPoint3d.h"
#include "type/QozPoint4d.h"
#include "type/QozTransform2d.h"

enum QozTransformType : int32_t { QozTransformType_Euler, QozTransformType_Quaternion, QozTransformType_Targeted };

struct QozTransform {
    struct Aim {
        QozPoint3d target, upDirection;
    };

    QozPoint3d translation;
    float rotation[9]; ///< The rotated x, y and z axes.
    QozPoint3d scale;
    QozTransformType type;

    /// What `rotation` was made from, as `type` says.
    union {
        Aim targeted;
        QozPoint4d quaternion;
        QozPoint3d euler;
    };
};

QOZ_DECLARE_TYPE(QozTransform);

extern "C" {

QozTransform QozTransform_makeIdentity();

/// Rotates about x, then y, then z; the angles are in radians.
QozTransform QozTransform_makeEuler(QozPoint3d translation, QozPoint3d rotation, QozPoint3d scale);
QozTransform QozTransform_makeQuaternion(QozPoint3d translation, QozPoint4d rotation, QozPoint3d scale);

/// Turns the negative z axis towards `target`.
QozTransform QozTransform_makeFromTarget(QozPoint3d position, QozPoint3d target, QozPoint3d upDirection);
QozTransform QozTransform_makeFrom2d(QozTransform2d transform);

/// Of type quaternion. Its matrix is `matrix` again, even if that is sheared or has an axis of length 0.
QozTransform QozTransform_makeFromMatrix4x4(const float *matrix);
void QozTransform_getMatrix(QozTransform transform, float *matrix);

/// Applies `a`, then `b`.
QozTransform QozTransform_composite(QozTransform a, QozTransform b);

/// The rotated x axis.
QozPoint3d QozTransform_getDirection(QozTransform transform);
QozPoint3d QozTransform_getEuler(QozTransform transform);
QozPoint4d QozTransform_getQuaternion(QozTransform transform);

/// The basis vectors are the rows of the rotation's matrix.
QozPoint4d QozTransform_quaternionFromBasis(const QozPoint3d basis[3]);

/// For matrices of scale, rotation and translation, without shear.
void QozTransform_invertMatrix4x4(const float *matrix, float *inverse);

/// The bounds of the transformed corners.
QozRectangle QozTransform_transformRectangle(const float *matrix, QozRectangle rectangle);

/// The matrix that shows an image pixel for pixel, snapped to the viewport's pixels. Sizes are in pixels, the
/// translation in scene coordinates.
void QozTransform_getBillboardMatrix(QozInteger imageWidth, QozInteger imageHeight, QozReal translationX,
                                     QozReal translationY, QozInteger viewportWidth, QozInteger viewportHeight,
                                     float *matrix);

/// The product applies `a`, then `b`.
inline void QozTransform_multiplyMatrices4x4(const float *a, const float *b, float *product)
{
    float result[16];
    for (int column = 0; column < 16; column += 4)
        for (int row = 0; row < 4; ++row)
            result[column + row] = a[column] * b[row] + a[column + 1] * b[4 + row] + a[column + 2] * b[8 + row]
                                   + a[column + 3] * b[12 + row];
    std::copy_n(result, 16, product);
}

/// Takes w as 1, and does not divide by the resulting one.
constexpr QozPoint3d QozTransform_transformPoint(const float *matrix, QozPoint3d point)
{
    const auto row = [&](int i) {
        return matrix[i] * point.x + matrix[4 + i] * point.y + matrix[8 + i] * point.z + matrix[12 + i];
    };
    return {row(0), row(1), row(2)};
}
}
