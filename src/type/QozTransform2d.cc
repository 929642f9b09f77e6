/*
 * Converts 2D transforms to and from JSON, describes them in text and makes them from their parts.
 * One identity value serves as the default for missing arrays and as the yardstick for the short
 * forms: a transform near it is written as the bare word "identity" and summarized as no change.
 */
#include "type/QozTransform2d.h"

#include "type/Components.h"

#include <numbers>

using namespace qoz;

QOZ_DEFINE_TYPE(QozTransform2d, R"json({
    "title" : "2D Transform", "description" : "A 2D transformation (scale, rotation, translation).", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozPoint2d", "QozReal", "QozText" ] })json");

namespace {

// The members left out are zero. Scale has to be named, because a zero scale would shrink the
// layer to a point.
constexpr QozTransform2d identity{.scale = {1, 1}};

// The angle is compared as it stands, so a full turn of 2π is not taken for identity.
bool QozTransform2d_isIdentity(QozTransform2d transform)
{
    return components::isNear(transform.translation, identity.translation)
           && std::fabs(transform.rotation) < float{tolerance} && components::isNear(transform.scale, identity.scale);
}

} // namespace

QozTransform2d QozTransform2d_makeFromJson(json_object *json)
{
    return {components::readArray(json, "translation", identity.translation),
            QozReal_makeFromJson(json::member(json, "rotation")), components::readArray(json, "scale", identity.scale)};
}

json_object *QozTransform2d_getJson(QozTransform2d value)
{
    if (QozTransform2d_isIdentity(value))
        return json::makeString("identity");
    return json::makeObject({
        {"translation", json::makeArray(components::of(value.translation), json::makeReal)},
        {"rotation", json::makeReal(value.rotation)},
        {"scale", json::makeArray(components::of(value.scale), json::makeReal)},
    });
}

char *QozTransform2d_getSummary(QozTransform2d value)
{
    if (QozTransform2d_isIdentity(value))
        return copyString("identity transform (no change)");
    // Radians become degrees for display only: π / 2 shows as 90°.
    return copyString(format("translation (%g, %g)<br>rotation %g°<br>scale (%g, %g)", value.translation.x,
                             value.translation.y, value.rotation * 180 / std::numbers::pi, value.scale.x,
                             value.scale.y));
}

QozTransform2d QozTransform2d_makeIdentity()
{
    return identity;
}

QozTransform2d QozTransform2d_make(QozPoint2d translation, QozReal rotation, QozPoint2d scale)
{
    return {translation, rotation, scale};
}
