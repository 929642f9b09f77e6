// GL ignores the location -1, so what a program lacks is set like the rest.

#include "library/scene/SceneUniforms.h"

#include "platform/gl/OpenGl.h"

namespace qoz {
namespace {

/// The length of the arrays in lighting.glsl. Further lights stay dark.
constexpr size_t lightLimit = 20;

// GL_FALSE uploads the floats as they stand, which GL reads column by column. View.cc fills its
// matrices in that layout, with the -1 of a perspective projection at index 11.
void setUniform(int location, const Matrix &matrix)
{
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data());
}

void setUniform(int location, QozPoint3d point)
{
    glUniform3f(location, point.x, point.y, point.z);
}

// Colours reach the shaders with red, green and blue already multiplied by alpha: (1, 0.5, 0, 0.5)
// is sent as (0.5, 0.25, 0, 0.5).
void setUniform(int location, QozColor color)
{
    const QozColor premultiplied = QozColor_premultiply(color);
    glUniform4f(location, premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
}

} // namespace

// The header's initialisers look up the locations through `_program`, so it must stay declared
// before them.
SceneUniforms::SceneUniforms(QozGlProgram program) : _program{program} {}

void SceneUniforms::setView(const View &view) const
{
    setUniform(_projectionMatrix, view.projectionMatrix);
    glUniform1i(_useFisheyeProjection, view.isFisheye());
    setUniform(_cameraMatrixInverse, view.cameraMatrixInverse);
    setUniform(_cameraPosition, view.camera->transform.translation);
    glUniform1f(_aspectRatio, view.aspectRatio);
    glUniform2f(_viewportSize, static_cast<float>(view.pixelsWide), static_cast<float>(view.pixelsHigh));
}

void SceneUniforms::setLighting(const Lighting &lighting) const
{
    setUniform(_ambientColor, lighting.ambientColor);
    glUniform1f(_ambientBrightness, lighting.ambientBrightness);
    _pointLights.set(lighting.pointLights);
    _spotLights.set(lighting.spotLights);
}

// Called for the submesh about to be drawn. An offset of 0 stands for a submesh without texture
// coordinates.
void SceneUniforms::setSubmesh(const QozSubmesh &submesh) const
{
    glUniform1i(_hasTextureCoordinates, submesh.glUpload.textureCoordinateOffset != 0);
    glUniform1f(_primitiveHalfSize, static_cast<float>(submesh.primitiveSize / 2));
}

void SceneUniforms::setModelviewMatrix(const Matrix &matrix) const
{
    setUniform(_modelviewMatrix, matrix);
}

// Asks for the members of each element by names such as "pointLights[0].color". If the program
// lacks the count, the loop never runs and `_lights` stays empty, so `set` has no lights to send.
SceneUniforms::LightArray::LightArray(QozGlProgram program, const char *countName, const char *arrayName)
    : _count{QozGlProgram_getUniformLocation(program, countName)}
{
    for (size_t i = 0; _count != -1 && i < lightLimit; ++i) {
        const auto find = [&](const char *member) {
            return QozGlProgram_getUniformLocation(program, format("%s[%zu].%s", arrayName, i, member).c_str());
        };
        // The order must be that of the fields in `Light`. As they are all ints, the compiler
        // would not notice a swap.
        _lights.push_back({find("color"), find("brightness"), find("position"), find("direction"), find("cone"),
                           find("range"), find("sharpness")});
    }
}

// Sends as many lights as there are both lights and locations: of 25 lights, the first 20.
// Elements past the count keep their old values, so a shader must stop at the count.
void SceneUniforms::LightArray::set(QozList_QozSceneObject lights) const
{
    const size_t count = std::min(items(lights).size(), _lights.size());
    glUniform1i(_count, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        const QozSceneObject &light = items(lights)[i];
        const Light &locations = _lights[i];
        setUniform(locations.color, light.lightColor);
        glUniform1f(locations.brightness, light.lightBrightness);
        setUniform(locations.position, light.transform.translation);
        setUniform(locations.direction, QozTransform_getDirection(light.transform));
        glUniform1f(locations.cone, light.lightCone);
        glUniform1f(locations.range, light.lightRange);
        glUniform1f(locations.sharpness, light.lightSharpness);
    }
}

} // namespace qoz
