// Flat pictures in the plane z = 0: images, shapes, gradients and groups of them, each a scene object in a wrapper.
//
// Lengths are in scene units, of which a drawing area is 2 wide; angles are in degrees. Makers retain nothing.
#pragma once

#include "library/scene/QozSceneObject.h"
#include "type/QozTransform2d.h"

struct QozLayer {
    QozSceneObject sceneObject;

    auto handles() const { return std::tie(sceneObject); }
};

QOZ_DECLARE_TYPE(QozLayer);
QOZ_DECLARE_LIST(QozLayer);

extern "C" {

QozLayer QozLayer_makeEmpty();

/// The height follows from the image's shape. No image gives an empty layer.
QozLayer QozLayer_make(QozText name, QozImage image, QozPoint2d center, QozReal rotation, QozReal width, QozReal alpha);

/// Shows the image pixel for pixel.
QozLayer QozLayer_makeRealSize(QozText name, QozImage image, QozPoint2d center, QozReal alpha);

/// A group of the shadow and the named picture. The shadow's offset turns and grows with the picture; its blur is in
/// pixels of the image.
QozLayer QozLayer_makeWithShadow(QozText name, QozImage image, QozPoint2d center, QozReal rotation, QozReal width,
                                 QozReal alpha, QozColor shadowColor, QozReal shadowBlur, QozReal shadowAngle,
                                 QozReal shadowDistance);
QozLayer QozLayer_makeRealSizeWithShadow(QozText name, QozImage image, QozPoint2d center, QozReal alpha,
                                         QozColor shadowColor, QozReal shadowBlur, QozReal shadowAngle,
                                         QozReal shadowDistance);

QozLayer QozLayer_makeColor(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                            QozReal height);
QozLayer QozLayer_makeOval(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                           QozReal height, QozReal sharpness);
QozLayer QozLayer_makeRoundedRectangle(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                                       QozReal height, QozReal sharpness, QozReal roundness);

/// The points of a gradient run from -1 to 1 across the layer, whatever its size.
QozLayer QozLayer_makeLinearGradient(QozText name, QozList_QozColor colors, QozPoint2d start, QozPoint2d end,
                                     QozPoint2d center, QozReal rotation, QozReal width, QozReal height,
                                     QozReal noiseAmount);
QozLayer QozLayer_makeRadialGradient(QozText name, QozList_QozColor colors, QozPoint2d gradientCenter, QozReal radius,
                                     QozPoint2d center, QozReal rotation, QozReal width, QozReal height,
                                     QozReal noiseAmount);

/// The group holds the layers in a list of its own.
QozLayer QozLayer_makeGroup(QozList_QozLayer childLayers, QozTransform2d transform);

/// The viewport is in pixels. The rectangle of a group always includes the origin.
QozRectangle QozLayer_getBoundingRectangle(QozLayer layer, QozInteger viewportWidth, QozInteger viewportHeight,
                                           float backingScaleFactor);

bool QozLayer_isPopulated(QozLayer layer);
}
