// A 3D scene: a tree of objects that are visible (meshes, texts) or not (groups, cameras, lights).
//
// An object is a plain value, and whoever keeps one retains it. Makers retain nothing: they store the handles they are
// given, and those they make have a count of 0. Trees are walked depth first, parents before their children.
#pragma once

#include "library/graphics/QozImage.h"
#include "library/graphics/QozMesh.h"
#include "library/graphics/QozShader.h"
#include "type/QozBlendMode.h"
#include "type/QozFont.h"
#include "type/QozTransform.h"

#include <functional>

enum QozSceneObjectType : int32_t {
    QozSceneObjectType_Empty,
    QozSceneObjectType_Group,
    QozSceneObjectType_Mesh,
    QozSceneObjectType_PerspectiveCamera,
    QozSceneObjectType_StereoCamera,
    QozSceneObjectType_OrthographicCamera,
    QozSceneObjectType_FisheyeCamera,
    QozSceneObjectType_AmbientLight,
    QozSceneObjectType_PointLight,
    QozSceneObjectType_Spotlight,
    QozSceneObjectType_Text,
};

QOZ_FORWARD_LIST(QozSceneObject);

/// The fields that a kind has no use for are zero.
struct QozSceneObject {
    QozSceneObjectType type;
    QozText name;
    QozTransform transform; ///< Relative to the parent.

    QozMesh mesh;
    QozShader shader;
    bool isRealSize; ///< Shows the shader's image pixel for pixel; of the transforms, only the position counts.
    QozBlendMode blendMode;
    QozList_QozSceneObject childObjects;

    float cameraFieldOfView; ///< In degrees, across the width.
    float cameraWidth;
    float cameraDistanceMin, cameraDistanceMax;
    float cameraConfocalDistance, cameraIntraocularDistance;
    float cameraVignetteWidth;     ///< Of the circle that stays clear; the drawing area is 2 wide.
    float cameraVignetteSharpness; ///< 0 to 1.

    QozColor lightColor;
    float lightBrightness;
    float lightRange;
    float lightCone;      ///< In radians.
    float lightSharpness; ///< 0 to 1.

    QozText text;
    QozFont font;

    auto handles() const { return std::tie(name, mesh, shader, childObjects, text, font); }
};

QOZ_DECLARE_TYPE(QozSceneObject);
QOZ_DECLARE_LIST(QozSceneObject);

extern "C" {

// Visible objects and groups. Rotations are in degrees about x, y and z.

QozSceneObject QozSceneObject_makeEmpty();
QozSceneObject QozSceneObject_makeGroup(QozList_QozSceneObject childObjects, QozTransform transform);

/// A mesh without a shader gets the default one.
QozSceneObject QozSceneObject_make(QozMesh mesh, QozShader shader, QozTransform transform,
                                   QozList_QozSceneObject childObjects);

QozSceneObject QozSceneObject_makeQuad(QozShader shader, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                       QozReal height);
QozSceneObject QozSceneObject_makeQuadWithNormals(QozShader shader, QozPoint3d center, QozPoint3d rotation,
                                                  QozReal width, QozReal height);

/// The height follows from the image's shape. No image gives the empty object.
QozSceneObject QozSceneObject_makeImage(QozImage image, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                        QozReal alpha);
QozSceneObject QozSceneObject_makeLitImage(QozImage image, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                           QozReal alpha, QozColor highlightColor, QozReal shininess);

QozSceneObject QozSceneObject_makeCube(QozTransform transform, QozShader front, QozShader left, QozShader right,
                                       QozShader back, QozShader top, QozShader bottom);

/// It shows once it is given a mesh to carry the text's image.
QozSceneObject QozSceneObject_makeText(QozText text, QozFont font);

// Cameras look along their -z axis.

QozSceneObject QozSceneObject_makePerspectiveCamera(QozText name, QozTransform transform, float fieldOfView,
                                                    float distanceMin, float distanceMax);
QozSceneObject QozSceneObject_makeStereoCamera(QozText name, QozTransform transform, QozReal fieldOfView,
                                               QozReal distanceMin, QozReal distanceMax, QozReal confocalDistance,
                                               QozReal intraocularDistance);
QozSceneObject QozSceneObject_makeOrthographicCamera(QozText name, QozTransform transform, float width,
                                                     float distanceMin, float distanceMax);
QozSceneObject QozSceneObject_makeFisheyeCamera(QozText name, QozTransform transform, QozReal fieldOfView,
                                                QozReal vignetteWidth, QozReal vignetteSharpness);

/// Sees the plane z = 0 from x = -1 to 1.
QozSceneObject QozSceneObject_makeDefaultCamera();

// Lights. A spotlight shines along its +x axis.

QozSceneObject QozSceneObject_makeAmbientLight(QozColor color, float brightness);
QozSceneObject QozSceneObject_makePointLight(QozColor color, float brightness, QozPoint3d position, float range,
                                             float sharpness);
QozSceneObject QozSceneObject_makeSpotlight(QozColor color, float brightness, QozTransform transform, float cone,
                                            float range, float sharpness);

// Whole trees. A search that fails leaves its results as they were.

/// The copy has its own names, meshes and child lists, and shares the shaders, texts and fonts.
QozSceneObject QozSceneObject_copy(QozSceneObject object);

/// Appends the objects above the one found to `ancestorObjects`, the root first.
bool QozSceneObject_find(QozSceneObject object, const char *nameToMatch, QozList_QozSceneObject ancestorObjects,
                         QozSceneObject *foundObject);

/// The first camera whose name contains `nameToMatch`, or with null the first of all, placed in the root's space.
bool QozSceneObject_findCamera(QozSceneObject object, const char *nameToMatch, QozSceneObject *foundCamera);

/// The lights placed in the root's space, in new lists; the default lighting if the tree has none.
void QozSceneObject_findLights(QozSceneObject object, QozColor *ambientColor, float *ambientBrightness,
                               QozList_QozSceneObject *pointLights, QozList_QozSceneObject *spotLights);

/// Whether the tree holds anything but empty objects.
bool QozSceneObject_isPopulated(QozSceneObject object);

void QozSceneObject_visit(QozSceneObject object, const std::function<void(const QozSceneObject &)> &function);

/// Lets `function` change each object, given with its world matrix. The child lists are changed in place.
void QozSceneObject_apply(QozSceneObject *object,
                          const std::function<void(QozSceneObject *, const float matrix[16])> &function);

/// Changes the meshes themselves, and so every object that shares them.
void QozSceneObject_setFaceCullingMode(QozSceneObject *object, unsigned int faceCullingMode);
void QozSceneObject_setBlendMode(QozSceneObject *object, QozBlendMode blendMode);

/// Of the object's own mesh, without its children.
uint64_t QozSceneObject_getVertexCount(QozSceneObject object);
uint64_t QozSceneObject_getElementCount(QozSceneObject object);

/// The box around the object's own mesh under its world matrix; false if it has no vertices.
bool QozSceneObject_meshBounds(QozSceneObject object, const float matrix[16], QozBox *bounds);

/// The box around the tree, in the space of its parent; all zero if it has no vertices.
QozBox QozSceneObject_bounds(QozSceneObject object);

/// Moves the tree so that its box is centred on the origin.
void QozSceneObject_center(QozSceneObject *object);

/// Scales the tree about the origin so that the longest side of its box is 1.
void QozSceneObject_normalize(QozSceneObject *object);

const char *QozSceneObject_cStringForType(QozSceneObjectType type);
QozSceneObjectType QozSceneObject_typeFromCString(const char *text);

/// Prints the tree to standard error, a line for each object.
void QozSceneObject_dump(QozSceneObject object);
}

namespace qoz {

constexpr bool isCamera(const QozSceneObject &object)
{
    return object.type >= QozSceneObjectType_PerspectiveCamera && object.type <= QozSceneObjectType_FisheyeCamera;
}

constexpr bool isLight(const QozSceneObject &object)
{
    return object.type >= QozSceneObjectType_AmbientLight && object.type <= QozSceneObjectType_Spotlight;
}

/// The image that the object shows pixel for pixel. If null, its transform sizes it like any other object.
QozImage realSizeImage(const QozSceneObject &object);

} // namespace qoz
