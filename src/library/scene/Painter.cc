/*
 * Draws a stage's objects in the order given, by cutting the list into ever shorter runs of
 * neighbours. One shader activation serves a run with the same program; inside it, a run with the
 * same mesh and blending is painted together, merged into one submesh where that works. Each step
 * takes its run off the front of what remains, so only adjacent objects share state. The vertex
 * array bound for the whole of a paint holds the attribute pointers that the submesh drawer sets.
 */
#include "library/scene/Painter.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"

namespace qoz {
namespace {

/// For premultiplied colours.
struct Blending {
    // With these defaults, premultiplied red (0.5, 0, 0) at alpha 0.5 over white gives (1, 0.5,
    // 0.5).
    GLenum source = GL_ONE, destination = GL_ONE_MINUS_SRC_ALPHA, equation = GL_FUNC_ADD;
    GLenum destinationAlpha = GL_ONE_MINUS_SRC_ALPHA;
};

/// The modes that GL has no equation for blend normally.
constexpr Blending blendingFor(QozBlendMode mode)
{
    switch (mode) {
    case QozBlendMode_Multiply:
        // A premultiplied 0.2 at alpha 0.5 over 0.5 gives 0.2 * 0.5 + 0.5 * 0.5 = 0.35, halfway
        // between 0.5 and the full product 0.2.
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case QozBlendMode_DarkerComponent:
        // GL_MIN and GL_MAX ignore the colour factors; the last factor still counts, because alpha
        // is added in every mode.
        return {GL_ONE, GL_ONE, GL_MIN, GL_ONE};
    case QozBlendMode_LighterComponent:
        return {GL_ZERO, GL_ZERO, GL_MAX};
    case QozBlendMode_LinearDodge:
        return {GL_ONE, GL_ONE};
    case QozBlendMode_Subtract:
        // Destination minus source: 0.2 drawn over 0.7 leaves 0.5.
        return {GL_ONE, GL_ONE, GL_FUNC_REVERSE_SUBTRACT};
    default:
        return {};
    }
}

void setEnabled(GLenum capability, bool isEnabled)
{
    isEnabled ? glEnable(capability) : glDisable(capability);
}

/// What is opaque is not blended: the pixels are the same, and a large layer costs much less.
void setBlendMode(QozBlendMode mode, bool isOpaque)
{
    const Blending blending = blendingFor(mode);
    glBlendFuncSeparate(blending.source, blending.destination, GL_ONE, blending.destinationAlpha);
    glBlendEquationSeparate(blending.equation, GL_FUNC_ADD);
    // Other modes need the destination's colour even under an opaque source, so only opaque normal
    // drawing can do without blending.
    setEnabled(GL_BLEND, mode != QozBlendMode_Normal || !isOpaque);
    // With the depth test off GL writes no depth either, so objects in the other modes neither are
    // hidden by depth nor hide what follows.
    setEnabled(GL_DEPTH_TEST, mode == QozBlendMode_Normal);
}

void setCulling(GLenum faces)
{
    setEnabled(GL_CULL_FACE, faces != 0);
    if (faces)
        glCullFace(faces);
}

void restoreState()
{
    setBlendMode(QozBlendMode_Normal, false);
    setCulling(0);
    // A masked depth buffer would also ignore glClear.
    glDepthMask(GL_TRUE);
}

/// Points the bound vertex array at the buffers of a submesh.
void bindBuffers(const QozSubmesh::GlUpload &upload)
{
    // Position starts the buffer, so an offset of 0 for any other attribute means that the mesh
    // lacks it.
    const std::pair<AttributeLocation, uint64_t> offsets[] = {
        {PositionAttribute, 0},
        {NormalAttribute, upload.normalOffset},
        {TangentAttribute, upload.tangentOffset},
        {BitangentAttribute, upload.bitangentOffset},
        {TextureCoordinateAttribute, upload.textureCoordinateOffset},
    };
    glBindBuffer(GL_ARRAY_BUFFER, upload.combinedBuffer);
    // This binding belongs to the vertex array, unlike that of GL_ARRAY_BUFFER, which each pointer
    // call below captures.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.elementBuffer);
    // The vertex array is reused, so an absent attribute must be switched off, or it would still
    // read the previous submesh's buffer.
    for (const auto &[location, offset] : offsets)
        if (location == PositionAttribute || offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, upload.stride(), reinterpret_cast<void *>(offset));
        } else
            glDisableVertexAttribArray(location);
}

/// Draws submeshes with the active shader, and sets one up only if it isn't the one drawn last.
class SubmeshDrawer {
public:
    SubmeshDrawer(const SceneUniforms &uniforms, bool mayCull) : _uniforms{uniforms}, _mayCull{mayCull} {}

    void draw(const QozSubmesh &submesh)
    {
        // Compared by address, so a submesh must stay in place while the drawer is in use.
        if (&submesh != _current)
            setUp(submesh);
        if (_count == 0)
            return;
        if (submesh.elementCount)
            glDrawElements(_mode, _count, GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(_mode, 0, _count);
    }

private:
    void setUp(const QozSubmesh &submesh)
    {
        // Without a buffer, GL would take the offsets for addresses.
        const QozSubmesh::GlUpload &upload = submesh.glUpload;
        const bool isUploaded = upload.combinedBuffer && (upload.elementBuffer || !submesh.elementCount);
        // Set even if there turns out to be nothing to draw, so that further copies are skipped
        // without another set-up.
        _current = &submesh;
        _mode = QozSubmesh_getGlMode(submesh);
        _count = isUploaded ? static_cast<GLsizei>(QozSubmesh_getCompleteElementCount(submesh)) : 0;
        if (_count == 0)
            return;
        bindBuffers(upload);
        setCulling(_mayCull ? submesh.faceCullingMode : 0);
        _uniforms.setSubmesh(submesh);
    }

    const SceneUniforms &_uniforms;
    const bool _mayCull;
    const QozSubmesh *_current = nullptr;
    GLenum _mode = GL_TRIANGLES;
    GLsizei _count = 0;
};

/// The first submesh chooses the program for all of them.
QozMesh_ElementAssemblyMethod methodOf(const Drawable &drawable)
{
    return drawable.mesh->submeshes[0].elementAssemblyMethod;
}

bool haveSameProgram(const Drawable &a, const Drawable &b)
{
    return a.shader == b.shader && methodOf(a) == methodOf(b);
}

bool haveSameMeshAndBlending(const Drawable &a, const Drawable &b)
{
    return a.mesh == b.mesh && a.blendMode == b.blendMode;
}

/// The first of `drawables`, and as many after it as are like it.
template <class Predicate>
Drawables leading(Drawables drawables, Predicate areAlike)
{
    // The first is like itself, so the run is never empty and the loops over runs advance.
    const auto isLikeFirst = [&](const Drawable &other) { return areAlike(drawables.front(), other); };
    return {drawables.begin(), std::ranges::find_if_not(drawables, isLikeFirst)};
}

} // namespace

Painter::Painter(QozGlContext context) : _context{context}
{
    glGenVertexArrays(1, &_vertexArray);
    restoreState();
}

Painter::~Painter()
{
    QozShader_cleanupContext(_context);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Painter::paint(const Stage &stage)
{
    glBindVertexArray(_vertexArray);
    for (Drawables rest = stage.drawables(); !rest.empty();)
        rest = rest.subspan(paintWithOneShader(stage, rest));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    restoreState();
}

size_t Painter::paintWithOneShader(const Stage &stage, Drawables drawables)
{
    const QozShader shader = drawables.front().shader;
    const ActiveShader active{shader, methodOf(drawables.front()), _context};
    if (!active) {
        QOZ_LOG("Shader activation failed.");
        // Gives up on this object alone; the next one gets its own attempt.
        return 1;
    }
    const QozGlProgram program = active.program();
    const SceneUniforms &uniforms = _uniformsByProgram.try_emplace(program.programName, program).first->second;
    uniforms.setView(stage.view);
    uniforms.setLighting(stage.lighting);
    glDepthMask(!shader->noDepthWrite);

    const bool isOpaque = QozShader_isOpaque(shader);
    // A shader that reads the framebuffer is activated anew for each object.
    const Drawables served = active.readsFramebuffer() ? drawables.first(1) : leading(drawables, haveSameProgram);
    for (Drawables rest = served; !rest.empty();) {
        const Drawables copies = leading(rest, haveSameMeshAndBlending);
        setBlendMode(copies.front().blendMode, isOpaque);
        paintCopies(copies, uniforms);
        rest = rest.subspan(copies.size());
    }
    return served.size();
}

void Painter::paintCopies(Drawables copies, const SceneUniforms &uniforms)
{
    SubmeshDrawer drawer{uniforms, !copies.front().shader->noDepthWrite};
    if (const std::optional<QozSubmesh> merged = _merger.merge(copies)) {
        // The merged vertices are already placed.
        uniforms.setModelviewMatrix(identityMatrix);
        drawer.draw(*merged);
        return;
    }
    // Going copy by copy keeps the stage's order, though several submeshes then alternate and are
    // set up each time.
    for (const Drawable &copy : copies) {
        uniforms.setModelviewMatrix(copy.modelviewMatrix);
        for (const QozSubmesh &submesh : submeshes(copy.mesh))
            drawer.draw(submesh);
    }
}

} // namespace qoz
