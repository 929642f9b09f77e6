// How a scene is seen: the choice of its camera, and that camera's projection onto the drawing area.
#pragma once

#include "library/scene/Matrix.h"
#include "library/scene/QozSceneObject.h"

namespace qoz {

/// What the user of a renderer chooses.
struct ViewSettings {
    unsigned int pixelsWide = 0, pixelsHigh = 0;
    Retained<QozText> cameraName;
    bool useLeftCamera = false;
};

struct View {
    View(const QozSceneObject &root, const ViewSettings &settings);

    unsigned int pixelsWide, pixelsHigh;
    float aspectRatio;
    Retained<QozSceneObject> camera; ///< Placed in the root's space.
    Matrix projectionMatrix, cameraMatrixInverse;

    bool isFisheye() const { return camera->type == QozSceneObjectType_FisheyeCamera; }
};

} // namespace qoz
