// A scene made ready to draw: its view, its lights, and its tree flattened into the order of drawing.
#pragma once

#include "library/scene/View.h"

#include <vector>

namespace qoz {

struct Lighting {
    explicit Lighting(const QozSceneObject &root);

    QozColor ambientColor;
    float ambientBrightness;
    Retained<QozList_QozSceneObject> pointLights, spotLights;
};

/// An object that shows. Its mesh has at least one submesh.
struct Drawable {
    Matrix modelviewMatrix;
    QozMesh mesh;
    QozShader shader;
    QozBlendMode blendMode;
};

using Drawables = std::span<const Drawable>;

/// Borrows from the tree, which must outlive it.
class Stage {
public:
    Stage(const QozSceneObject &root, const ViewSettings &settings, float backingScaleFactor);

    const View view;
    const Lighting lighting;

    Drawables drawables() const { return _drawables; }

private:
    void addTree(const QozSceneObject &object, const Matrix &parent);
    void addText(const QozSceneObject &text, const Matrix &world);
    void addVignette();

    Matrix billboardMatrix(QozImage image, const Matrix &world) const;
    QozShader keep(QozShader shader);

    const float _backingScaleFactor;
    std::vector<Drawable> _drawables;
    std::vector<Retained<QozShader>> _ownShaders;
};

} // namespace qoz
