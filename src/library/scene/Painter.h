// The GL calls that draw a stage.
#pragma once

#include "library/scene/SceneUniforms.h"

#include <unordered_map>

namespace qoz {

/// Changes GL state only between objects that differ, so a further copy of the same object costs one matrix and one
/// draw call. Leaves the context with the depth test and premultiplied blending on, and culling off.
class Painter {
public:
    explicit Painter(QozGlContext context);
    Painter(const Painter &) = delete;
    Painter &operator=(const Painter &) = delete;
    ~Painter();

    void paint(const Stage &stage);

private:
    /// Draws the first of `drawables` and those after it that its shader's activation serves; returns how many.
    size_t paintRun(const Stage &stage, std::span<const Drawable> drawables);

    const QozGlContext _context;
    unsigned int _vertexArray = 0;
    std::unordered_map<uint32_t, SceneUniforms> _uniformsByProgram;
};

} // namespace qoz
