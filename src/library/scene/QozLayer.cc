/*
 * Builds flat layers by wrapping scene objects that lie at z = 0. Most makers choose a shader and
 * hand it to one helper, which places a quad by centre, rotation and size; pictures go through the
 * image maker instead, and a shadowed picture becomes a group of two. The bounding rectangle is
 * found by walking the object tree, and the remaining functions pass the wrapped object straight
 * on.
 */
#include "library/scene/QozLayer.h"

#include "library/graphics/QozImageBlur.h"
#include "library/graphics/QozImageMapColors.h"
#include "library/graphics/QozImageText.h"
#include "library/graphics/StockShaders.h"
#include "library/scene/Matrix.h"

#include <cmath>
#include <numbers>

using namespace qoz;

QOZ_DEFINE_TYPE(QozLayer, R"json({
    "title" : "Layer", "description" : "A 2D Layer: visible (image), or virtual (group).", "keywords" : [ ],
    "version" : "1.0.0",
    "dependencies" : [ "QozColor", "QozImageBlur", "QozImageText", "QozPoint2d", "QozSceneObject", "QozTransform2d",
    "QozWindowReference", "QozList_QozColor", "QozList_QozLayer", "QozList_QozSceneObject" ] })json");
QOZ_DEFINE_LIST(QozLayer);

namespace {

QozLayer named(QozText name, QozSceneObject object)
{
    object.name = name;
    return {object};
}

// Stays in degrees, because the scene object makers convert to radians themselves.
QozPoint3d aboutZ(QozReal degrees)
{
    return {0, 0, static_cast<float>(degrees)};
}

// For the 2D transform that places a shadow, which takes radians: 90 becomes about 1.571.
float toRadians(QozReal degrees)
{
    return static_cast<float>(degrees * std::numbers::pi / 180);
}

QozLayer makeQuad(QozText name, QozShader shader, QozPoint2d center, QozReal rotation, QozReal width, QozReal height)
{
    return named(name, QozSceneObject_makeQuad(shader, {center.x, center.y, 0}, aboutZ(rotation), width, height));
}

/// For shaders that draw their shape in the middle half of the quad, to leave room for a soft edge.
QozLayer makeShape(QozText name, QozShader shader, QozPoint2d center, QozReal rotation, QozReal width, QozReal height)
{
    // An oval 0.6 wide sits on a quad 1.2 wide, and its bounding rectangle covers that whole quad,
    // margin included.
    return makeQuad(name, shader, center, rotation, 2 * width, 2 * height);
}

// The blur is in pixels and the angle in degrees. The distance is a multiple of the picture's
// width: 0.2 at a width of 0.5 is 0.1 scene units.
struct Shadow {
    QozColor color;
    QozReal blur, angle, distance;
};

/// The silhouette of `image`, grown by its blur on every side.
Retained<QozImage> makeShadowImage(QozImage image, const Shadow &shadow)
{
    const Retained colors{makeList<QozColor_Type>({shadow.color})};
    const Retained silhouette{QozImage_mapColors(image, colors, 1)};
    const Retained blur{QozImageBlur_make()};
    return Retained{QozImageBlur_blur(blur, silhouette, shadow.blur, true)};
}

QozLayer makeWithShadow(QozText name, QozImage image, QozPoint2d center, QozReal rotation, QozReal width, QozReal alpha,
                        const Shadow &shadow, bool isRealSize)
{
    // The image's pixel sizes are read below, so a missing image has to leave here.
    if (!image)
        return QozLayer_makeEmpty();

    // The picture comes first so that its shader holds the image, which the filters retain and release.
    QozLayer picture = QozLayer_make(name, image, center, rotation, width, alpha);

    const auto scale = static_cast<float>(width);
    const Matrix placement =
        matrixOf(QozTransform_makeFrom2d(QozTransform2d_make(center, toRadians(rotation), {scale, scale})));
    const double angle = toRadians(shadow.angle);
    // The offset is a point in the picture's own space, so the placement turns and scales it too.
    // For a centre of (1, 0), no rotation, width 0.5, angle 90 and distance 0.2, the local point
    // (0, 0.2) lands on (1, 0.1).
    const QozPoint3d shadowCenter =
        QozTransform_transformPoint(placement.data(), {static_cast<float>(shadow.distance * std::cos(angle)),
                                                       static_cast<float>(shadow.distance * std::sin(angle)), 0});
    const Retained<QozImage> shadowImage = makeShadowImage(image, shadow);
    // Keeps a shadow pixel as large as a picture pixel: an image 100 pixels wide whose shadow
    // image has 120 turns a width of 0.5 into 0.6. Without a shadow image the width is 0 and the
    // shade below becomes an empty layer.
    const QozReal shadowWidth = shadowImage.get() ? width * shadowImage->pixelsWide / image->pixelsWide : 0;
    QozLayer shade =
        QozLayer_make(nullptr, shadowImage, {shadowCenter.x, shadowCenter.y}, rotation, shadowWidth, alpha);

    // Both get the same flag, or the shadow and the picture would be sized by different rules.
    picture.sceneObject.isRealSize = shade.sceneObject.isRealSize = isRealSize;
    return {QozSceneObject_makeGroup(makeList<QozSceneObject_Type>({shade.sceneObject, picture.sceneObject}),
                                     QozTransform_makeIdentity())};
}

// The result is in the coordinates of the object's parent, because the object's own matrix is
// applied to its shape and to the rectangles of its children.
QozRectangle boundingRectangle(const QozSceneObject &object, QozInteger viewportWidth, QozInteger viewportHeight,
                               float backingScaleFactor)
{
    Matrix matrix = matrixOf(object.transform);
    // Elements 12 and 13 are the translation, the only part of the object's transform that a
    // real-size image keeps here; its rotation and width have no effect.
    if (const QozImage image = realSizeImage(object))
        QozTransform_getBillboardMatrix(image->pixelsWide, image->pixelsHigh, matrix[12], matrix[13], viewportWidth,
                                        viewportHeight, matrix.data());

    QozRectangle bounds{};
    // Anything with a shader is measured as a unit square under its matrix, whatever its mesh.
    if (object.shader)
        bounds = QozTransform_transformRectangle(matrix.data(), QozRectangle_make(0, 0, 1, 1));
    else if (object.type == QozSceneObjectType_Text) {
        // The viewport is 2 units wide and must not be 0 pixels. At 1000 pixels and a scale factor
        // of 2 a point is 2 * 2 / 1000 = 0.004 units, so text 100 points wide measures 0.4.
        const auto unitsPerPoint = static_cast<float>(backingScaleFactor * 2. / static_cast<double>(viewportWidth));
        bounds.size = QozPoint2d_multiply(QozImage_getTextRectangle(object.text, object.font).size, unitsPerPoint);
    }

    for (const QozSceneObject &child : items(object.childObjects)) {
        // Already includes the child's own transform, so only this object's matrix remains to be
        // applied.
        const QozRectangle childBounds = boundingRectangle(child, viewportWidth, viewportHeight, backingScaleFactor);
        bounds = QozPoint2d_rectangleUnion(bounds, QozTransform_transformRectangle(matrix.data(), childBounds));
    }
    return bounds;
}

} // namespace

QozLayer QozLayer_makeEmpty()
{
    return {QozSceneObject_makeEmpty()};
}

QozLayer QozLayer_make(QozText name, QozImage image, QozPoint2d center, QozReal rotation, QozReal width, QozReal alpha)
{
    // Without an image the object is empty but still carries the name.
    return named(name, QozSceneObject_makeImage(image, {center.x, center.y, 0}, aboutZ(rotation), width, alpha));
}

QozLayer QozLayer_makeRealSize(QozText name, QozImage image, QozPoint2d center, QozReal alpha)
{
    // The width of 0 is a placeholder, as the size comes from the image's pixels.
    QozLayer layer = QozLayer_make(name, image, center, 0, 0, alpha);
    layer.sceneObject.isRealSize = true;
    return layer;
}

QozLayer QozLayer_makeWithShadow(QozText name, QozImage image, QozPoint2d center, QozReal rotation, QozReal width,
                                 QozReal alpha, QozColor shadowColor, QozReal shadowBlur, QozReal shadowAngle,
                                 QozReal shadowDistance)
{
    return makeWithShadow(name, image, center, rotation, width, alpha,
                          {shadowColor, shadowBlur, shadowAngle, shadowDistance}, false);
}

QozLayer QozLayer_makeRealSizeWithShadow(QozText name, QozImage image, QozPoint2d center, QozReal alpha,
                                         QozColor shadowColor, QozReal shadowBlur, QozReal shadowAngle,
                                         QozReal shadowDistance)
{
    // The width of 1 makes the shadow's distance count in scene units; a width of 0 would shrink
    // the offset to nothing.
    return makeWithShadow(name, image, center, 0, 1, alpha, {shadowColor, shadowBlur, shadowAngle, shadowDistance},
                          true);
}

QozLayer QozLayer_makeColor(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                            QozReal height)
{
    return makeQuad(name, QozShader_makeUnlitColorShader(color), center, rotation, width, height);
}

QozLayer QozLayer_makeOval(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                           QozReal height, QozReal sharpness)
{
    // The shader isn't told the size: its circle becomes an oval because the quad is stretched.
    return makeShape(name, QozShader_makeUnlitCircleShader(color, sharpness), center, rotation, width, height);
}

QozLayer QozLayer_makeRoundedRectangle(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                                       QozReal height, QozReal sharpness, QozReal roundness)
{
    // The shader draws only shapes that are at least as wide as they are high.
    if (width / height < 1) {
        // A shape of 0.2 by 0.6 becomes one of 0.6 by 0.2 turned by a further 90 degrees. It
        // covers the same area, and the ratio given to the shader is 3.
        std::swap(width, height);
        rotation += 90;
    }
    return makeShape(name, QozShader_makeUnlitRoundedRectangleShader(color, sharpness, roundness, width / height),
                     center, rotation, width, height);
}

QozLayer QozLayer_makeLinearGradient(QozText name, QozList_QozColor colors, QozPoint2d start, QozPoint2d end,
                                     QozPoint2d center, QozReal rotation, QozReal width, QozReal height,
                                     QozReal noiseAmount)
{
    return makeQuad(name, QozShader_makeLinearGradientShader(colors, start, end, noiseAmount), center, rotation, width,
                    height);
}

QozLayer QozLayer_makeRadialGradient(QozText name, QozList_QozColor colors, QozPoint2d gradientCenter, QozReal radius,
                                     QozPoint2d center, QozReal rotation, QozReal width, QozReal height,
                                     QozReal noiseAmount)
{
    // Unlike the linear gradient's shader, this one is given the layer's size, so scaling the
    // layer later through its transform doesn't reach it.
    const QozShader shader =
        QozShader_makeRadialGradientShader(colors, gradientCenter, radius, width, height, noiseAmount);
    return makeQuad(name, shader, center, rotation, width, height);
}

QozLayer QozLayer_makeGroup(QozList_QozLayer childLayers, QozTransform2d transform)
{
    // A lazy view that unwraps each layer only while the new list is being filled.
    const auto children = std::views::transform(items(childLayers), &QozLayer::sceneObject);
    return {QozSceneObject_makeGroup(makeList<QozSceneObject_Type>(children), QozTransform_makeFrom2d(transform))};
}

QozRectangle QozLayer_getBoundingRectangle(QozLayer layer, QozInteger viewportWidth, QozInteger viewportHeight,
                                           float backingScaleFactor)
{
    return boundingRectangle(layer.sceneObject, viewportWidth, viewportHeight, backingScaleFactor);
}

bool QozLayer_isPopulated(QozLayer layer)
{
    return QozSceneObject_isPopulated(layer.sceneObject);
}

QozLayer QozLayer_makeFromJson(json_object *json)
{
    // The JSON is that of the scene object, with no level for the wrapper.
    return {QozSceneObject_makeFromJson(json)};
}

json_object *QozLayer_getJson(QozLayer value)
{
    return QozSceneObject_getJson(value.sceneObject);
}

char *QozLayer_getSummary(QozLayer value)
{
    return QozSceneObject_getSummary(value.sceneObject);
}
