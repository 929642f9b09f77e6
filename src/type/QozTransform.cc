// Making transforms, and what can be asked of their rotations.
#include "type/QozTransform.h"

#include "type/Components.h"

#include <cstring>

using namespace qoz;

namespace {

using Axes = std::array<QozPoint3d, 3>;

// Row i is the direction in which axis i points after the rotation, so these rows rotate nothing.
constexpr Axes unitAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

QozTransform assemble(QozPoint3d translation, const Axes &axes, QozPoint3d scale, QozTransformType type)
{
    QozTransform transform{.translation = translation, .scale = scale, .type = type};
    // The rows lie one after another, so axis i starts at rotation[3 * i]. The euler, quaternion
    // or targeted value is not set here; makers that have one store it afterwards.
    std::memcpy(transform.rotation, axes.data(), sizeof transform.rotation);
    return transform;
}

QozPoint3d narrow(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

/// A unit vector to stand in for axis `i`, which a scale of 0 has wiped out, at right angles to those that are left.
QozPoint3d replacementAxis(const Axes &axes, size_t i)
{
    // The indices wrap around, so that next cross last points along axis i: for i = 1 they are z
    // and x, whose product is y.
    const QozPoint3d next = axes[(i + 1) % 3], last = axes[(i + 2) % 3];
    const QozPoint3d known = QozPoint3d_magnitude(next) > 0 ? next : last;
    const auto across = [&](size_t axis) {
        // Takes away the part of a unit axis that runs along the known one, which leaves a vector
        // at right angles to it. The known axis's component is their dot product.
        return QozPoint3d_subtract(unitAxes[axis], QozPoint3d_multiply(known, components::of(known)[axis]));
    };
    // The cross product is zero if one of the other axes is missing too. Then axis i is tried, and
    // its remainder is short if the known axis runs almost along it; in that case the following
    // axis leaves a remainder well above 0.5.
    for (QozPoint3d candidate : {QozPoint3d_crossProduct(next, last), across(i), across((i + 1) % 3)})
        if (QozPoint3d_magnitude(candidate) > 0.5f)
            return QozPoint3d_normalize(candidate);
    // Components that are not numbers fail the comparisons above and end here.
    return unitAxes[i];
}

// The diagonal gives the sizes, as 1 + r[0] - r[4] - r[8] is four times the square of x. The signs
// come from differences such as r[5] - r[7], which is 4wx, with w taken as not negative. A quarter
// turn about z gives about (0, 0, 0.707, 0.707).
QozPoint4d quaternionOf(const float *r)
{
    // Rounding can push a square just below 0, where the root would not be a number.
    const auto half = [](float square) { return static_cast<float>(std::sqrt(std::max(0., double{square})) / 2); };
    return {std::copysign(half(1 + r[0] - r[4] - r[8]), r[5] - r[7]),
            std::copysign(half(1 - r[0] + r[4] - r[8]), r[6] - r[2]),
            std::copysign(half(1 - r[0] - r[4] + r[8]), r[1] - r[3]), half(1 + r[0] + r[4] + r[8])};
}

} // namespace

QozTransform QozTransform_makeIdentity()
{
    return assemble({}, unitAxes, {1, 1, 1}, QozTransformType_Euler);
}

QozTransform QozTransform_makeEuler(QozPoint3d translation, QozPoint3d rotation, QozPoint3d scale)
{
    // Angles are in radians. The turn about x comes first, then y, then z, about axes that stay
    // fixed. With z alone at a quarter turn, the x axis goes to (0, 1, 0).
    const double x = rotation.x, y = rotation.y, z = rotation.z;
    const double cx = std::cos(x), cy = std::cos(y), cz = std::cos(z);
    const double sx = std::sin(x), sy = std::sin(y), sz = std::sin(z);
    const Axes axes{
        narrow(cy * cz, cy * sz, -sy),
        narrow(cz * sx * sy - cx * sz, cx * cz + sx * sy * sz, cy * sx),
        narrow(cx * cz * sy + sx * sz, -cz * sx + cx * sy * sz, cx * cy),
    };
    QozTransform transform = assemble(translation, axes, scale, QozTransformType_Euler);
    // Kept as given, so QozTransform_getEuler returns even an angle beyond a full turn unchanged.
    transform.euler = rotation;
    return transform;
}

QozTransform QozTransform_makeQuaternion(QozPoint3d translation, QozPoint4d rotation, QozPoint3d scale)
{
    // The formulas below give a rotation for unit length only. The normalised quaternion is also
    // the one that is stored.
    const auto [x, y, z, w] = QozPoint4d_normalize(rotation);
    const Axes axes{{
        {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
        {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
        {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)},
    }};
    QozTransform transform = assemble(translation, axes, scale, QozTransformType_Quaternion);
    transform.quaternion = {x, y, z, w};
    return transform;
}

QozTransform QozTransform_makeFromTarget(QozPoint3d position, QozPoint3d target, QozPoint3d upDirection)
{
    // The position must differ from the target, and the up direction must not be parallel to the
    // line between them. From (0, 0, 5) towards the origin with y up, back is (0, 0, 1) and right
    // is (1, 0, 0).
    const QozPoint3d back = QozPoint3d_normalize(QozPoint3d_subtract(position, target));
    const QozPoint3d right = QozPoint3d_normalize(QozPoint3d_crossProduct(upDirection, back));
    // Back and right are unit vectors at right angles, so their product needs no normalising. It
    // is the up direction made square to the view.
    const Axes axes{right, QozPoint3d_crossProduct(back, right), back};
    QozTransform transform = assemble(position, axes, {1, 1, 1}, QozTransformType_Targeted);
    transform.targeted = {target, upDirection};
    return transform;
}

QozTransform QozTransform_makeFrom2d(QozTransform2d transform)
{
    const auto [translation, rotation, scale] = transform;
    // The flat rotation becomes a turn about z, and a z scale of 1 leaves depth alone.
    return QozTransform_makeEuler({translation.x, translation.y, 0}, narrow(0, 0, rotation), {scale.x, scale.y, 1});
}

QozTransform QozTransform_makeFromMatrix4x4(const float *matrix)
{
    Axes axes{};
    double lengths[3];
    // An axis takes four consecutive floats, of which the fourth is not read; the translation
    // starts at 12.
    for (size_t i = 0; i < 3; ++i) {
        // The square of a small float underflows, unless it is taken in double precision.
        const double x = matrix[4 * i], y = matrix[4 * i + 1], z = matrix[4 * i + 2];
        const double length = lengths[i] = std::sqrt(x * x + y * y + z * z);
        if (length != 0)
            axes[i] = narrow(x / length, y / length, z / length);
    }
    // A second pass, because a replacement depends on the other two axes. If two are missing, the
    // second replacement already builds on the first.
    for (size_t i = 0; i < 3; ++i)
        if (lengths[i] == 0)
            axes[i] = replacementAxis(axes, i);

    // Lengths are not negative, so a mirroring stays in the axes and does not show in the scale. A
    // replaced axis keeps its scale of 0.
    QozTransform transform = assemble({matrix[12], matrix[13], matrix[14]}, axes,
                                      narrow(lengths[0], lengths[1], lengths[2]), QozTransformType_Quaternion);
    transform.quaternion = quaternionOf(transform.rotation);
    return transform;
}

QozPoint3d QozTransform_getDirection(QozTransform transform)
{
    // The axes of a transform that was made from a matrix may be mirrored or sheared.
    if (transform.type == QozTransformType_Quaternion)
        transform = QozTransform_makeQuaternion({}, transform.quaternion, {});
    else if (transform.type == QozTransformType_Euler)
        transform = QozTransform_makeEuler({}, transform.euler, {});
    // The first row is where the x axis points. The rebuilt transforms have zero scale, which does
    // not matter as only the rotation is read.
    return {transform.rotation[0], transform.rotation[1], transform.rotation[2]};
}

QozPoint3d QozTransform_getEuler(QozTransform transform)
{
    if (transform.type == QozTransformType_Euler)
        return transform.euler;

    const float *r = transform.rotation;
    // The first row is (cos y cos z, cos y sin z, -sin y), so this root is the size of cos y, and
    // y comes out within a quarter turn of 0.
    const float cosY = std::sqrt(r[0] * r[0] + r[1] * r[1]);
    const float y = std::atan2(-r[2], cosY);
    // At a quarter turn about y, the rotations about x and z are one and the same.
    if (cosY > 0x1p-19f)
        return {std::atan2(r[5], r[8]), y, std::atan2(r[1], r[0])};
    // The whole turn is given to x, and z is 0. With y at a quarter turn, x = 1 and z = 0.25 come
    // back as 0.75 and 0.
    return {std::atan2(-r[7], r[4]), y, 0};
}

QozPoint4d QozTransform_getQuaternion(QozTransform transform)
{
    // A stored quaternion keeps its sign, while a derived one has w of at least 0.
    return transform.type == QozTransformType_Quaternion ? transform.quaternion : quaternionOf(transform.rotation);
}

QozPoint4d QozTransform_quaternionFromBasis(const QozPoint3d basis[3])
{
    // The basis must not be a half turn, where w is 0 and the divisions below fail. The
    // differences run opposite to those in quaternionOf, so rows laid out as in Axes give the
    // inverse rotation.
    const float w = std::sqrt(1 + basis[0].x + basis[1].y + basis[2].z) / 2;
    return {(basis[2].y - basis[1].z) / (4 * w), (basis[0].z - basis[2].x) / (4 * w),
            (basis[1].x - basis[0].y) / (4 * w), w};
}
