// The uniforms through which a program learns about the scene.
#pragma once

#include "library/scene/Stage.h"

namespace qoz {

/// Where one program has them, found once. The setters need that program to be current.
class SceneUniforms {
public:
    explicit SceneUniforms(QozGlProgram program);

    void setView(const View &view) const;
    void setLighting(const Lighting &lighting) const;
    void setSubmesh(const QozSubmesh &submesh) const;
    void setModelviewMatrix(const Matrix &matrix) const;

private:
    /// The array of one kind of light, as far as the program has it.
    class LightArray {
    public:
        LightArray(QozGlProgram program, const char *countName, const char *arrayName);
        void set(QozList_QozSceneObject lights) const;

    private:
        struct Light {
            int color, brightness, position, direction, cone, range, sharpness;
        };

        int _count;
        std::vector<Light> _lights;
    };

    int find(const char *name) const { return QozGlProgram_getUniformLocation(_program, name); }

    const QozGlProgram _program;
    const int _projectionMatrix = find("projectionMatrix");
    const int _useFisheyeProjection = find("useFisheyeProjection");
    const int _modelviewMatrix = find("modelviewMatrix");
    const int _cameraMatrixInverse = find("cameraMatrixInverse");
    const int _cameraPosition = find("cameraPosition");
    const int _aspectRatio = find("aspectRatio");
    const int _viewportSize = find("viewportSize");
    const int _ambientColor = find("ambientColor");
    const int _ambientBrightness = find("ambientBrightness");
    const int _hasTextureCoordinates = find("hasTextureCoordinates");
    const int _primitiveHalfSize = find("primitiveHalfSize");
    const LightArray _pointLights{_program, "pointLightCount", "pointLights"};
    const LightArray _spotLights{_program, "spotLightCount", "spotLights"};
};

} // namespace qoz
