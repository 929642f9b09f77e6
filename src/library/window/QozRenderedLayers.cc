/*
 * Finds a named layer in a scene and works out where its four corners land, so that a point can be
 * tested against it. The steps depend on each other: the search collects the ancestors and checks
 * the mesh, the transformation appends the layer to that list and carries the corners up through
 * it, and the quad is tested as two triangles. Coordinates run from -1 to 1 across the width, and
 * vertically as far as the aspect ratio allows. The remaining functions build the value and
 * convert it to JSON or text.
 */
#include "library/window/QozRenderedLayers.h"

#include "library/scene/Matrix.h"

#include <cmath>

using namespace qoz;

QOZ_DEFINE_TYPE(QozRenderedLayers, R"({
    "title" : "Rendered Layers", "description" : "A set of layers, transformed to their final positions for rendering",
    "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozLayer", "QozSceneObject", "QozWindowReference", "QozList_QozSceneObject" ] })");

namespace {

constexpr unsigned cornerCount = 4;

/// Takes a point of the last object of `path` up to the space in which the first is placed.
QozPoint2d toRootSpace(QozPoint2d local, QozList_QozSceneObject path)
{
    QozPoint3d point{local.x, local.y, 0};
    // From the last object to the first, since each transform leads into the space of the object
    // before it. The test before the decrement ends the unsigned count at 0 and skips an empty
    // path. Depth is carried along because a rotated ancestor can turn it back into x or y.
    for (size_t i = items(path).size(); i-- > 0;)
        point = QozTransform_transformPoint(matrixOf(items(path)[i].transform).data(), point);
    return {point.x, point.y};
}

/// By its barycentric coordinates, which are not numbers for a triangle without area.
bool isPointInTriangle(QozPoint2d p, QozPoint2d a, QozPoint2d b, QozPoint2d c)
{
    // The divisor is twice the signed area, so either winding gives the same s and t. For a (0,
    // 0), b (1, 0), c (0, 1), s is p.x and t is p.y: (0.25, 0.25) sums to 0.5 and is inside,
    // (0.75, 0.5) sums to 1.25 and is not. Points on an edge count as inside.
    const double inverse = 1. / (-b.y * c.x + a.y * (-b.x + c.x) + a.x * (b.y - c.y) + b.x * c.y);
    const auto s = static_cast<float>(inverse * (a.y * c.x - a.x * c.y + (c.y - a.y) * p.x + (a.x - c.x) * p.y));
    const auto t = static_cast<float>(inverse * (a.x * b.y - a.y * b.x + (a.y - b.y) * p.x + (b.x - a.x) * p.y));
    return s >= 0 && t >= 0 && s + t <= 1;
}

} // namespace

QozRenderedLayers QozRenderedLayers_makeEmpty()
{
    return QozRenderedLayers_make(QozSceneObject_makeEmpty(), 0, 0, 1);
}

QozRenderedLayers QozRenderedLayers_make(QozSceneObject rootSceneObject, uint64_t pixelsWide, uint64_t pixelsHigh,
                                         float backingScaleFactor)
{
    return {rootSceneObject, pixelsWide, pixelsHigh, backingScaleFactor, nullptr};
}

QozRenderedLayers QozRenderedLayers_makeWithWindow(QozSceneObject rootSceneObject, uint64_t pixelsWide,
                                                   uint64_t pixelsHigh, float backingScaleFactor,
                                                   QozWindowReference window)
{
    return {rootSceneObject, pixelsWide, pixelsHigh, backingScaleFactor, window};
}

bool QozRenderedLayers_findLayer(QozRenderedLayers renderedLayers, const char *layerName,
                                 QozList_QozSceneObject ancestorObjects, QozSceneObject *foundObject)
{
    if (!QozSceneObject_find(renderedLayers.rootSceneObject, layerName, ancestorObjects, foundObject))
        return false;
    // The transformation reads four vertices of the first submesh, so any other mesh is refused
    // here. After a refusal the list and the found object may already be filled.
    const std::span parts = submeshes(foundObject->mesh);
    return parts.size() == 1 && parts.front().vertexCount == cornerCount;
}

void QozRenderedLayers_getTransformedLayer(QozRenderedLayers renderedLayers, QozList_QozSceneObject ancestorObjects,
                                           QozSceneObject layer, QozPoint2d *layerCenter, QozPoint2d layerCorners[4])
{
    // Makes the path end with the layer itself, as toRootSpace expects. The caller's list grows
    // with each call, so every layer needs a fresh one.
    QozListAppendValue_QozSceneObject(ancestorObjects, layer);
    *layerCenter = toRootSpace({0, 0}, ancestorObjects);

    // A reference, so that the download acts on the mesh's own submesh and not on a copy.
    QozSubmesh &quad = submeshes(layer.mesh).front();
    if (!quad.positions)
        QozSubmeshMesh_download(&quad);
    const float shapeScale = layer.shader ? layer.shader->shapeScale : 1;
    const QozImage image = realSizeImage(layer);
    for (unsigned i = 0; i < cornerCount; ++i) {
        const QozPoint2d corner = QozPoint2d_multiply({quad.positions[i].x, quad.positions[i].y}, shapeScale);
        if (image) {
            const float pixelsWide = image->pixelsWide, pixelsHigh = image->pixelsHigh;
            // The full width is 2 units: an image of 480 by 270 pixels in a rendering 1920 wide
            // becomes 0.5 by 0.28125. Only the centre comes from the transforms, so their rotation
            // and scale do not turn or resize these corners.
            const float width = 2 * pixelsWide / static_cast<float>(renderedLayers.pixelsWide);
            const QozPoint2d size{width, width * pixelsHigh / pixelsWide};
            layerCorners[i] = QozPoint2d_add(QozPoint2d_scale(corner, size), *layerCenter);
        } else
            layerCorners[i] = toRootSpace(corner, ancestorObjects);
    }
}

QozRectangle QozRenderedLayers_getBoundingBox(const QozPoint2d layerCorners[4])
{
    // Reversed infinities, so the first corner replaces both.
    QozPoint2d low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const QozPoint2d &corner : std::span{layerCorners, cornerCount}) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const QozPoint2d size = QozPoint2d_subtract(high, low);
    // The rectangle is a centre and a size: corners from (-1, 0) to (3, 2) give size (4, 2) and
    // centre (1, 1).
    return {QozPoint2d_add(low, QozPoint2d_multiply(size, .5)), size};
}

bool QozRenderedLayers_isPointInQuad(const QozPoint2d corners[4], QozPoint2d point)
{
    // Corners 1 and 2 form the shared diagonal, so 0 and 3 must lie opposite each other. Corners
    // listed around the edge would give the wrong area.
    return isPointInTriangle(point, corners[0], corners[1], corners[2])
           || isPointInTriangle(point, corners[3], corners[2], corners[1]);
}

bool QozRenderedLayers_isPointInLayer(QozRenderedLayers renderedLayers, const char *layerName, QozPoint2d point)
{
    // For 1920 by 1080 this is 0.5625. Points outside the rendering are turned away before the
    // scene is searched.
    const double top = static_cast<double>(renderedLayers.pixelsHigh) / static_cast<double>(renderedLayers.pixelsWide);
    if (std::abs(point.x) > 1 || std::abs(point.y) > top)
        return false;

    const Retained path{QozListCreate_QozSceneObject()};
    QozSceneObject layer;
    if (!QozRenderedLayers_findLayer(renderedLayers, layerName, path, &layer))
        return false;
    QozPoint2d center, corners[cornerCount];
    QozRenderedLayers_getTransformedLayer(renderedLayers, path, layer, &center, corners);
    return QozRenderedLayers_isPointInQuad(corners, point);
}

QozRenderedLayers QozRenderedLayers_makeFromJson(json_object *json)
{
    // Starts from the empty value, so the backing scale is 1 and not 0 before its key is read.
    QozRenderedLayers value = QozRenderedLayers_makeEmpty();
    json::read(json, "rootSceneObject", value.rootSceneObject, QozSceneObject_makeFromJson);
    json::read(json, "pixelsWide", value.pixelsWide, QozInteger_makeFromJson);
    json::read(json, "pixelsHigh", value.pixelsHigh, QozInteger_makeFromJson);
    json::read(json, "window", value.window, QozWindowReference_makeFromJson);
    json::read(json, "backingScaleFactor", value.backingScaleFactor, QozReal_makeFromJson);
    return value;
}

json_object *QozRenderedLayers_getJson(QozRenderedLayers value)
{
    return json::makeObject({{"rootSceneObject", QozSceneObject_getJson(value.rootSceneObject)},
                             {"pixelsWide", QozInteger_getJson(value.pixelsWide)},
                             {"pixelsHigh", QozInteger_getJson(value.pixelsHigh)},
                             {"window", QozWindowReference_getJson(value.window)},
                             {"backingScaleFactor", QozReal_getJson(value.backingScaleFactor)}});
}

char *QozRenderedLayers_getSummary(QozRenderedLayers value)
{
    // The temporary strings live until the whole expression ends, so their pointers hold while the
    // text is formatted.
    return copyString(format("%lux%lu<br>%s<br>%s", value.pixelsWide, value.pixelsHigh,
                             takeString(QozWindowReference_getSummary(value.window)).c_str(),
                             takeString(QozSceneObject_getSummary(value.rootSceneObject)).c_str()));
}
