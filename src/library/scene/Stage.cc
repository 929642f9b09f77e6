/*
 * Flattens the scene tree into the list of things to draw, all within the constructor of `Stage`.
 * The walk hands each object's world matrix down to its children and lists a parent before them,
 * which fixes the order of drawing. Texts become images here, and a fisheye camera adds a vignette
 * at the end. Drawables hold plain handles, so shaders made here are kept in `_ownShaders` for as
 * long as the stage lives.
 */
#include "library/scene/Stage.h"

#include "library/graphics/QozImageText.h"
#include "library/graphics/StockShaders.h"
#include "library/scene/Glsl.h"

namespace qoz {
namespace {

size_t countObjects(const QozSceneObject &object)
{
    size_t count = 1;
    for (const QozSceneObject &child : items(object.childObjects))
        count += countObjects(child);
    return count;
}

} // namespace

Lighting::Lighting(const QozSceneObject &root)
{
    QozList_QozSceneObject points, spots;
    QozSceneObject_findLights(root, &ambientColor, &ambientBrightness, &points, &spots);
    pointLights.reset(points);
    spotLights.reset(spots);
}

// The view must be ready before the walk, since billboards need its size in pixels. The vignette
// comes last so that it covers the scene.
Stage::Stage(const QozSceneObject &root, const ViewSettings &settings, float backingScaleFactor)
    : view{root, settings}, lighting{root}, _backingScaleFactor{backingScaleFactor}
{
    _drawables.reserve(countObjects(root));
    addTree(root, identityMatrix);
    if (view.isFisheye())
        addVignette();
}

// The matrix is needed even where nothing is drawn, because the children build on it. A text with
// an empty string is treated like other objects and shows only if it has a shader.
void Stage::addTree(const QozSceneObject &object, const Matrix &parent)
{
    const Matrix world = worldMatrix(object.transform, parent);
    if (!submeshes(object.mesh).empty()) {
        if (object.type == QozSceneObjectType_Text && *orElse(object.text))
            addText(object, world);
        else if (object.shader) {
            const QozImage image = realSizeImage(object);
            _drawables.push_back(
                {image ? billboardMatrix(image, world) : world, object.mesh, object.shader, object.blendMode});
        }
    }
    for (const QozSceneObject &child : items(object.childObjects))
        addTree(child, world);
}

// If no image can be made, the text is left out.
void Stage::addText(const QozSceneObject &text, const Matrix &world)
{
    if (const QozImage image = QozImage_makeText(text.text, text.font, _backingScaleFactor))
        _drawables.push_back(
            {billboardMatrix(image, world), text.mesh, keep(QozShader_makeUnlitImageShader(image, 1)), text.blendMode});
}

void Stage::addVignette()
{
    const QozShader shader = keep(QozShader_make("Vignette Shader"));
    // Otherwise the quad could overwrite the scene's depths, which `renderToImage` may hand out as
    // an image.
    shader->noDepthWrite = true;
    QozShader_addSource(shader, QozMesh_IndividualTriangles, glsl::vignetteVertex, nullptr, glsl::vignetteFragment);
    QozShader_setUniform_QozReal(shader, "radius", view.camera->cameraVignetteWidth / 2);
    QozShader_setUniform_QozReal(shader, "sharpness", view.camera->cameraVignetteSharpness);
    _drawables.push_back({identityMatrix, QozMesh_makeQuadWithoutNormals(), shader, QozBlendMode_Normal});
}

// Takes only the x and y translation from `world`, at indices 12 and 13, so rotation and scale
// have no effect on a billboard.
Matrix Stage::billboardMatrix(QozImage image, const Matrix &world) const
{
    Matrix matrix;
    QozTransform_getBillboardMatrix(image->pixelsWide, image->pixelsHigh, world[12], world[13], view.pixelsWide,
                                    view.pixelsHigh, matrix.data());
    return matrix;
}

QozShader Stage::keep(QozShader shader)
{
    return _ownShaders.emplace_back(shader);
}

} // namespace qoz
