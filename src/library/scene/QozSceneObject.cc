// Making and copying scene objects.

#include "library/scene/QozSceneObject.h"

#include "library/graphics/StockShaders.h"

#include <numbers>

using namespace qoz;

QOZ_DEFINE_TYPE(QozSceneObject, R"json({
    "title" : "Scene Object", "description" : "A 3D Object: visible (mesh), or virtual (group, light, camera).",
    "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozBlendMode", "QozBoolean", "QozFont", "QozMesh", "QozPoint3d", "QozShader", "QozText",
    "QozTransform", "QozList_QozImage", "QozList_QozSceneObject" ] })json");
QOZ_DEFINE_LIST(QozSceneObject);

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Takes radians, unlike the public makers of quads and images, and never scales.
QozTransform placement(QozPoint3d translation, QozPoint3d rotation = {})
{
    return QozTransform_makeEuler(translation, rotation, {1, 1, 1});
}

QozSceneObject makeRectangle(QozMesh quad, QozShader shader, QozPoint3d center, QozPoint3d degrees, float width,
                             float height)
{
    // Turns degrees into radians, so 90 becomes about 1.571. The size goes into the scale of a
    // unit quad, and the 1 for z keeps the matrix invertible for any width and height other than
    // 0.
    const QozTransform transform =
        QozTransform_makeEuler(center, QozPoint3d_multiply(degrees, pi / 180), {width, height, 1});
    return QozSceneObject_make(quad, shader, transform, nullptr);
}

QozReal heightAtWidth(QozImage image, QozReal width)
{
    // An image of 400 by 300 pixels shown 0.8 wide is 300 * 0.8 / 400 = 0.6 high. The image must
    // be at least one pixel wide.
    return static_cast<double>(image->pixelsHigh) * width / static_cast<double>(image->pixelsWide);
}

/// Not a number counts as fully sharp.
float limitSharpness(float sharpness)
{
    // The order of arguments matters: std::min returns its first one when a comparison with not a
    // number fails, which gives 1. Swapped, it would pass the value on and std::max would make it
    // 0. Otherwise 1.5 becomes 1 and -0.2 becomes 0.
    return std::max(0.f, std::min(1.f, sharpness));
}

} // namespace

QozSceneObject QozSceneObject_makeEmpty()
{
    // The identity has to be set explicitly, so that the object still has a usable transform where
    // it stands in for a missing image.
    return {.type = QozSceneObjectType_Empty, .transform = QozTransform_makeIdentity()};
}

QozSceneObject QozSceneObject_makeGroup(QozList_QozSceneObject childObjects, QozTransform transform)
{
    // The list is kept as it is, not copied, so a later change to it shows in the group.
    return {.type = QozSceneObjectType_Group, .transform = transform, .childObjects = childObjects};
}

QozSceneObject QozSceneObject_make(QozMesh mesh, QozShader shader, QozTransform transform,
                                   QozList_QozSceneObject childObjects)
{
    // A mesh never goes without a shader. Without a mesh the shader may stay null, as in the
    // parent of a cube's faces, and the type is still that of a mesh.
    return {.type = QozSceneObjectType_Mesh,
            .transform = transform,
            .mesh = mesh,
            .shader = mesh && !shader ? QozShader_makeDefaultShader() : shader,
            .childObjects = childObjects};
}

QozSceneObject QozSceneObject_makeQuad(QozShader shader, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                       QozReal height)
{
    // Painting switches off the normal attribute for such a mesh, so this quad is for shaders that
    // need no lighting.
    return makeRectangle(QozMesh_makeQuadWithoutNormals(), shader, center, rotation, width, height);
}

QozSceneObject QozSceneObject_makeQuadWithNormals(QozShader shader, QozPoint3d center, QozPoint3d rotation,
                                                  QozReal width, QozReal height)
{
    return makeRectangle(QozMesh_makeQuad(), shader, center, rotation, width, height);
}

QozSceneObject QozSceneObject_makeImage(QozImage image, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                        QozReal alpha)
{
    // Has to come before the height is worked out, which reads the image's pixel sizes.
    if (!image)
        return QozSceneObject_makeEmpty();
    return QozSceneObject_makeQuad(QozShader_makeUnlitImageShader(image, alpha), center, rotation, width,
                                   heightAtWidth(image, width));
}

QozSceneObject QozSceneObject_makeLitImage(QozImage image, QozPoint3d center, QozPoint3d rotation, QozReal width,
                                           QozReal alpha, QozColor highlightColor, QozReal shininess)
{
    if (!image)
        return QozSceneObject_makeEmpty();
    // Lighting depends on the surface's direction, hence the quad with normals.
    return QozSceneObject_makeQuadWithNormals(QozShader_makeLitImageShader(image, alpha, highlightColor, shininess),
                                              center, rotation, width, heightAtWidth(image, width));
}

QozSceneObject QozSceneObject_makeCube(QozTransform transform, QozShader front, QozShader left, QozShader right,
                                       QozShader back, QozShader top, QozShader bottom)
{
    // A face without a shader gets the default one, because each face has a mesh.
    const auto face = [](QozShader shader, QozPoint3d center, QozPoint3d rotation) {
        return QozSceneObject_make(QozMesh_makeQuad(), shader, placement(center, rotation), nullptr);
    };
    // Each quad moves half a unit out from the centre, which makes a cube with edges of 1. An
    // unturned quad faces +z, as the front does, and each rotation turns that side outwards: -pi /
    // 2 about y points the left face to -x, and -pi / 2 about x points the top to +y. A wrong sign
    // would turn a face inwards, where culling could hide it.
    const QozList_QozSceneObject faces = makeList<QozSceneObject_Type>({
        face(front, {0, 0, .5}, {0, 0, 0}),
        face(left, {-.5, 0, 0}, {0, -pi / 2, 0}),
        face(right, {.5, 0, 0}, {0, pi / 2, 0}),
        face(back, {0, 0, -.5}, {0, pi, 0}),
        face(top, {0, .5, 0}, {-pi / 2, 0, 0}),
        face(bottom, {0, -.5, 0}, {pi / 2, 0, 0}),
    });
    // The parent draws nothing itself; its transform moves, turns and scales all six faces
    // together.
    return QozSceneObject_make(nullptr, nullptr, transform, faces);
}

QozSceneObject QozSceneObject_makeText(QozText text, QozFont font)
{
    // The shader stays null, and a layer's bounding rectangle relies on that: it checks for a
    // shader before it considers text.
    return {.type = QozSceneObjectType_Text, .transform = QozTransform_makeIdentity(), .text = text, .font = font};
}

QozSceneObject QozSceneObject_makePerspectiveCamera(QozText name, QozTransform transform, float fieldOfView,
                                                    float distanceMin, float distanceMax)
{
    return {.type = QozSceneObjectType_PerspectiveCamera,
            .name = name,
            .transform = transform,
            .cameraFieldOfView = fieldOfView,
            .cameraDistanceMin = distanceMin,
            .cameraDistanceMax = distanceMax};
}

QozSceneObject QozSceneObject_makeStereoCamera(QozText name, QozTransform transform, QozReal fieldOfView,
                                               QozReal distanceMin, QozReal distanceMax, QozReal confocalDistance,
                                               QozReal intraocularDistance)
{
    // Starts from a perspective camera to share its fields. The type must be replaced afterwards,
    // or the object would remain a plain perspective camera and the distances between the eyes
    // would mean nothing.
    QozSceneObject camera =
        QozSceneObject_makePerspectiveCamera(name, transform, fieldOfView, distanceMin, distanceMax);
    camera.type = QozSceneObjectType_StereoCamera;
    camera.cameraConfocalDistance = confocalDistance;
    camera.cameraIntraocularDistance = intraocularDistance;
    return camera;
}

QozSceneObject QozSceneObject_makeOrthographicCamera(QozText name, QozTransform transform, float width,
                                                     float distanceMin, float distanceMax)
{
    // The visible width takes the place of a field of view, which keeps its default value.
    return {.type = QozSceneObjectType_OrthographicCamera,
            .name = name,
            .transform = transform,
            .cameraWidth = width,
            .cameraDistanceMin = distanceMin,
            .cameraDistanceMax = distanceMax};
}

QozSceneObject QozSceneObject_makeFisheyeCamera(QozText name, QozTransform transform, QozReal fieldOfView,
                                                QozReal vignetteWidth, QozReal vignetteSharpness)
{
    // The caller can't choose the distances of this camera; they are fixed at 0 and 1000.
    QozSceneObject camera = QozSceneObject_makePerspectiveCamera(name, transform, fieldOfView, 0, 1000);
    camera.type = QozSceneObjectType_FisheyeCamera;
    camera.cameraVignetteWidth = vignetteWidth;
    camera.cameraVignetteSharpness = vignetteSharpness;
    return camera;
}

QozSceneObject QozSceneObject_makeDefaultCamera()
{
    // At a distance of 1 from the plane z = 0, a field of 90 degrees spans 2 * tan(45°) = 2 units,
    // the width of a drawing area, so flat layers fill the view as expected. Depths from z = 0.9
    // down to z = -9 are within range.
    return QozSceneObject_makePerspectiveCamera(QozText_make("default camera"), placement({0, 0, 1}), 90, .1f, 10);
}

QozSceneObject QozSceneObject_makeAmbientLight(QozColor color, float brightness)
{
    return {.type = QozSceneObjectType_AmbientLight,
            .transform = QozTransform_makeIdentity(),
            .lightColor = color,
            .lightBrightness = brightness};
}

QozSceneObject QozSceneObject_makePointLight(QozColor color, float brightness, QozPoint3d position, float range,
                                             float sharpness)
{
    // A point light shines alike in all directions, so its transform holds only the position.
    return {.type = QozSceneObjectType_PointLight,
            .transform = placement(position),
            .lightColor = color,
            .lightBrightness = brightness,
            .lightRange = range,
            .lightSharpness = limitSharpness(sharpness)};
}

QozSceneObject QozSceneObject_makeSpotlight(QozColor color, float brightness, QozTransform transform, float cone,
                                            float range, float sharpness)
{
    // The whole transform is kept, because a spotlight needs a direction as well as a position.
    // Only the sharpness is limited; the cone and range are stored as given.
    return {.type = QozSceneObjectType_Spotlight,
            .transform = transform,
            .lightColor = color,
            .lightBrightness = brightness,
            .lightRange = range,
            .lightCone = cone,
            .lightSharpness = limitSharpness(sharpness)};
}

// Works on its by-value parameter, so the original keeps its own handles. Name, mesh and children
// are copied at every depth, while shader, text and font stay shared: a change to a shader's
// uniforms shows in both objects. The children must not form a cycle, or the recursion wouldn't
// end.
QozSceneObject QozSceneObject_copy(QozSceneObject object)
{
    object.name = QozText_make(object.name);
    object.mesh = QozMesh_copy(object.mesh);
    // No list stays no list, whereas an empty list becomes a new empty one.
    if (object.childObjects) {
        QozList_QozSceneObject copies = QozListCreate_QozSceneObject();
        for (const QozSceneObject &child : items(object.childObjects))
            QozListAppendValue_QozSceneObject(copies, QozSceneObject_copy(child));
        object.childObjects = copies;
    }
    return object;
}

QozImage qoz::realSizeImage(const QozSceneObject &object)
{
    // The shader is checked because a real-size layer made without an image is empty but still has
    // the flag set. Null tells the caller to use the object's transform as it is.
    return object.isRealSize && object.shader ? QozShader_getUniform_QozImage(object.shader, "texture") : nullptr;
}
