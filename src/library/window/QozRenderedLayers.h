// What a window last drew, for finding a layer by its name and telling where it ended up.
//
// Points are in scene coordinates: -1 to 1 across the drawing area, and in the same unit up its height. The corners of
// a layer come in the order bottom left, bottom right, top left, top right.
#pragma once

#include "library/scene/QozSceneObject.h"
#include "library/window/QozWindowReference.h"

struct QozRenderedLayers {
    QozSceneObject rootSceneObject;
    uint64_t pixelsWide, pixelsHigh;
    float backingScaleFactor;
    QozWindowReference window;

    auto handles() const { return std::tie(rootSceneObject, window); }
};

QOZ_DECLARE_TYPE(QozRenderedLayers);

extern "C" {

QozRenderedLayers QozRenderedLayers_makeEmpty();
QozRenderedLayers QozRenderedLayers_make(QozSceneObject rootSceneObject, uint64_t pixelsWide, uint64_t pixelsHigh,
                                         float backingScaleFactor);
QozRenderedLayers QozRenderedLayers_makeWithWindow(QozSceneObject rootSceneObject, uint64_t pixelsWide,
                                                   uint64_t pixelsHigh, float backingScaleFactor,
                                                   QozWindowReference window);

/// Searches like `QozSceneObject_find`. True only if the object of that name is a layer: one submesh of four vertices.
bool QozRenderedLayers_findLayer(QozRenderedLayers renderedLayers, const char *layerName,
                                 QozList_QozSceneObject ancestorObjects, QozSceneObject *foundObject);

/// Where the visible shape of a layer that was found lies. Appends the layer to `ancestorObjects`.
void QozRenderedLayers_getTransformedLayer(QozRenderedLayers renderedLayers, QozList_QozSceneObject ancestorObjects,
                                           QozSceneObject layer, QozPoint2d *layerCenter, QozPoint2d layerCorners[4]);

QozRectangle QozRenderedLayers_getBoundingBox(const QozPoint2d layerCorners[4]);

/// The edges count as inside.
bool QozRenderedLayers_isPointInQuad(const QozPoint2d corners[4], QozPoint2d point);

/// False for a point outside the drawing area. The caller must hold `renderedLayers`.
bool QozRenderedLayers_isPointInLayer(QozRenderedLayers renderedLayers, const char *layerName, QozPoint2d point);
}
