// The GL calls that draw a stage.
#pragma once

#include "library/scene/CopyMerger.h"
#include "library/scene/SceneUniforms.h"

#include <unordered_map>

namespace qoz {

/// Changes GL state only between objects that differ, so a further copy of an object costs at most one matrix and one
/// draw call. Made, used and destroyed with its context current, which it leaves with the depth test and premultiplied
/// blending on, and culling off.
class Painter {
public:
    explicit Painter(QozGlContext context);
    Painter(const Painter &) = delete;
    Painter &operator=(const Painter &) = delete;
    ~Painter();

    void paint(const Stage &stage);

private:
    /// Draws the first of `drawables` and those after it that its shader's activation serves; returns how many.
    size_t paintWithOneShader(const Stage &stage, Drawables drawables);
    void paintCopies(Drawables copies, const SceneUniforms &uniforms);

    const QozGlContext _context;
    unsigned int _vertexArray = 0;
    std::unordered_map<uint32_t, SceneUniforms> _uniformsByProgram;
    CopyMerger _merger;
};

} // namespace qoz
