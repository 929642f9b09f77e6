// The JSON form and the summary of transforms.
#include "type/Components.h"
#include "type/QozTransform.h"

#include <cfloat>

using namespace qoz;
using components::isNear;
using components::readArray;

QOZ_DEFINE_TYPE(QozTransform, R"json({
    "title" : "3D Transform", "description" : "A 3D transformation (scale, rotation, translation).", "keywords" : [ ],
    "version" : "1.0.0",
    "dependencies" : [ "QozInteger", "QozPoint3d", "QozPoint4d", "QozText", "QozTransform2d" ] })json");

namespace {

// These are both the defaults for missing JSON members and the values that count as no change, so
// the reader and the identity test agree.
constexpr QozPoint3d origin{}, unitScale{1, 1, 1};

// Judges the rotation by the union member that the type selects, not by the nine floats of the
// axes. Reading a member other than the one last set would be meaningless.
bool QozTransform_isIdentity(const QozTransform &transform)
{
    if (!isNear(transform.translation, origin) || !isNear(transform.scale, unitScale))
        return false;
    switch (transform.type) {
    case QozTransformType_Quaternion:
        // A quaternion and its negative stand for the same rotation, so w may be 1 or -1.
        return isNear(transform.quaternion, {0, 0, 0, 1}) || isNear(transform.quaternion, {0, 0, 0, -1});
    case QozTransformType_Targeted:
        return isNear(transform.targeted.target, {1, 0, 0});
    default:
        return isNear(transform.euler, origin);
    }
}

/// Leaves out the noise of single-precision arithmetic.
template <class Point>
json_object *writeArray(Point point)
{
    // The cosine of a right angle comes out near -4.4e-8 in single precision, which is below
    // FLT_EPSILON (about 1.2e-7) and is written as 0.
    return json::makeArray(components::of(point),
                           [](float value) { return json::makeReal(std::fabs(value) < FLT_EPSILON ? 0 : value); });
}

template <class Point>
std::string bracket(Point point)
{
    return '(' + components::join(components::of(point)) + ')';
}

// Handles quaternion and Euler rotations. The summary deals with targeted transforms before it
// calls this, as their union holds no angles.
std::string describeRotation(const QozTransform &transform)
{
    if (transform.type == QozTransformType_Quaternion)
        return bracket(transform.quaternion) + " quaternion";
    // The factor is 180 / π, so 1.5708 radians show as about 90°.
    const auto [x, y, z] = QozPoint3d_multiply(transform.euler, 57.29578f);
    return format("(%g°, %g°, %g°) euler", x, y, z);
}

} // namespace

QozTransform QozTransform_makeFromJson(json_object *json)
{
    // A member of another JSON type counts as absent, so the choice of rotation below moves on to
    // the next form.
    const auto hasArray = [&](const char *key) {
        return json_object_is_type(json::member(json, key), json_type_array);
    };
    const QozPoint3d translation = readArray(json, "translation", origin), scale = readArray(json, "scale", unitScale);
    // The first form found wins: target, then quaternion, then Euler angles. A scale given along
    // with a target is ignored, since the maker takes none. With none of the three keys the angles
    // are zero, which gives no rotation.
    if (hasArray("target"))
        return QozTransform_makeFromTarget(translation, readArray(json, "target", origin),
                                           readArray(json, "upDirection", QozPoint3d{0, 1, 0}));
    if (hasArray("quaternionRotation"))
        return QozTransform_makeQuaternion(translation, readArray(json, "quaternionRotation", QozPoint4d{}), scale);
    return QozTransform_makeEuler(translation, readArray(json, "eulerRotation", origin), scale);
}

json_object *QozTransform_getJson(QozTransform value)
{
    if (QozTransform_isIdentity(value))
        return json::makeString("identity");
    // The scale is not written, as the reader would not use it beside a target.
    if (value.type == QozTransformType_Targeted)
        return json::makeObject({
            {"translation", writeArray(value.translation)},
            {"target", writeArray(value.targeted.target)},
            {"upDirection", writeArray(value.targeted.upDirection)},
        });
    // The key of the rotation records its type: the reader picks the maker by that key, so
    // renaming one here without the other would lose the rotation.
    return json::makeObject({
        {"translation", writeArray(value.translation)},
        value.type == QozTransformType_Quaternion ? std::pair{"quaternionRotation", writeArray(value.quaternion)}
                                                  : std::pair{"eulerRotation", writeArray(value.euler)},
        {"scale", writeArray(value.scale)},
    });
}

char *QozTransform_getSummary(QozTransform value)
{
    if (QozTransform_isIdentity(value))
        return copyString("identity transform (no change)");
    if (value.type == QozTransformType_Targeted)
        return copyString("position " + bracket(value.translation) + "<br>target " + bracket(value.targeted.target)
                          + "<br>up " + bracket(value.targeted.upDirection));
    return copyString("translation " + bracket(value.translation) + "<br>rotation " + describeRotation(value)
                      + "<br>scale " + bracket(value.scale));
}
