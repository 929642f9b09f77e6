// Shorthand for the small scenes of these tests.
#pragma once

#include "harness/Harness.h"
#include "library/graphics/StockShaders.h"
#include "library/scene/QozLayer.h"

namespace qoz::test {

// clear is given no values, so all four parts, alpha included, are zero.
constexpr QozColor white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, clear{};

inline QozTransform at(QozPoint3d translation, QozPoint3d radians = {}, QozPoint3d scale = {1, 1, 1})
{
    return QozTransform_makeEuler(translation, radians, scale);
}

inline QozSceneObject group(std::initializer_list<QozSceneObject> children, QozTransform transform = at({}))
{
    return QozSceneObject_makeGroup(makeList<QozSceneObject_Type>(children), transform);
}

// The angles are in degrees here, whereas at() takes radians.
inline QozSceneObject square(QozColor color, QozPoint3d center = {}, QozReal side = 1, QozPoint3d degrees = {})
{
    return QozSceneObject_makeQuad(QozShader_makeUnlitColorShader(color), center, degrees, side, side);
}

// The object is taken by value, so the one passed in keeps its own name.
inline QozSceneObject named(const char *name, QozSceneObject object)
{
    object.name = QozText_make(name);
    return object;
}

MATCHER_P3(IsPoint, x, y, z, "")
{
    *result_listener << takeString(QozPoint3d_getSummary(arg));
    // The casts let a test write whole numbers or doubles, which braces would otherwise refuse as
    // narrowing.
    return QozPoint3d_areEqual(arg, {float(x), float(y), float(z)});
}

} // namespace qoz::test
