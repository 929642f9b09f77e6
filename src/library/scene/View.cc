/*
 * Picks the camera and works out the two matrices through which a scene is seen. The camera's type
 * decides the projection: perspective, stereo or parallel, the last also serving the fisheye. In
 * each, the camera's setting fixes the horizontal extent, and the aspect ratio gives the vertical
 * one.
 */
#include "library/scene/View.h"

#include <cmath>
#include <numbers>

namespace qoz {
namespace {

// `camera` has no value until a search succeeds, so it is read only then. With a null name the
// second search is skipped.
QozSceneObject chooseCamera(const QozSceneObject &root, QozText name)
{
    QozSceneObject camera;
    const bool isFound =
        QozSceneObject_findCamera(root, name, &camera) || (name && QozSceneObject_findCamera(root, "", &camera));
    return isFound ? camera : QozSceneObject_makeDefaultCamera();
}

// In radians: 90 degrees give about 0.785.
float halfFieldOfView(const QozSceneObject &camera)
{
    return camera.cameraFieldOfView * std::numbers::pi_v<float> / 180 / 2;
}

// With 90 degrees the slope is 1, so at an aspect ratio of 2 the scales are 1 across and 2 up.
// With distances 1 and 3, elements 10 and 14 are -2 and -3: z = -1 lands at depth -1, and z = -3
// at 3 / 3 = 1. Equal distances would divide by zero.
Matrix perspective(const QozSceneObject &camera, float aspectRatio)
{
    const float near = camera.cameraDistanceMin, far = camera.cameraDistanceMax;
    const float slope = std::tan(halfFieldOfView(camera));
    Matrix matrix{};
    matrix[0] = 1 / slope;
    matrix[5] = aspectRatio / slope;
    matrix[10] = (far + near) / (near - far);
    matrix[11] = -1;
    matrix[14] = far * 2 * near / (near - far);
    return matrix;
}

/// Moves the eye sideways, and skews its frustum back towards what both eyes look at.
Matrix stereo(const QozSceneObject &camera, float aspectRatio, bool isLeftEye)
{
    const float near = camera.cameraDistanceMin;
    // The eyes get opposite offsets: a distance of 0.06 gives 0.03 for the left and -0.03 for the
    // right.
    const float offset = camera.cameraIntraocularDistance / (isLeftEye ? 2 : -2);
    const float skew = near * offset / camera.cameraConfocalDistance;
    Matrix matrix = perspective(camera, aspectRatio);
    matrix[8] = 2 * skew / (aspectRatio * (near * std::tan(halfFieldOfView(camera))));
    matrix[12] = offset;
    return matrix;
}

/// Maps `halfWidth` to the edge of the drawing area, and the camera's distances evenly to depths.
Matrix parallel(const QozSceneObject &camera, float aspectRatio, float halfWidth)
{
    const float near = camera.cameraDistanceMin, far = camera.cameraDistanceMax;
    Matrix matrix{};
    matrix[0] = 1 / halfWidth;
    matrix[5] = aspectRatio / halfWidth;
    // With distances 1 and 3, elements 10 and 14 are -1 and -2, so z = -1 gives depth -1 and z =
    // -3 gives 1.
    matrix[10] = -2 / (far - near);
    matrix[14] = -(far + near) / (far - near);
    matrix[15] = 1;
    return matrix;
}

// The eye matters to a stereo camera only. Types not named here get the plain perspective.
Matrix projection(const QozSceneObject &camera, float aspectRatio, bool isLeftEye)
{
    switch (camera.type) {
    case QozSceneObjectType_StereoCamera:
        return stereo(camera, aspectRatio, isLeftEye);
    case QozSceneObjectType_OrthographicCamera:
        return parallel(camera, aspectRatio, camera.cameraWidth / 2);
    case QozSceneObjectType_FisheyeCamera:
        // The shaders turn each position into its angle from the line of sight and its distance before they apply this.
        return parallel(camera, aspectRatio, halfFieldOfView(camera));
    default:
        return perspective(camera, aspectRatio);
    }
}

} // namespace

// The members depend on each other in the order of their declaration: the ratio needs the size,
// and the projection needs the ratio and the camera. A height of 0 would spoil the ratio and so
// the projection.
View::View(const QozSceneObject &root, const ViewSettings &settings)
    : pixelsWide{settings.pixelsWide},
      pixelsHigh{settings.pixelsHigh},
      aspectRatio{static_cast<float>(pixelsWide) / static_cast<float>(pixelsHigh)},
      camera{chooseCamera(root, settings.cameraName)},
      projectionMatrix{projection(camera, aspectRatio, settings.useLeftCamera)}
{
    QozTransform_invertMatrix4x4(matrixOf(camera->transform).data(), cameraMatrixInverse.data());
}

} // namespace qoz
