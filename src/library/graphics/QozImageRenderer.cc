/*
 * Runs a shader over a quad that covers the whole viewport, with a texture attached to a
 * framebuffer as the target. A renderer keeps the quad's vertex array and the framebuffer for one
 * context. QozImageRenderer_draw_internal() picks or makes the target, render() prepares the GL
 * state and attaches it, and drawQuad() sets the uniforms and draws; QozImageRenderer_draw() wraps
 * the resulting texture as an image. renderShader() does the same with a context and renderer that
 * last for a single call.
 */
#include "library/graphics/QozImageRenderer.h"

#include "base/QozLog.h"
#include "library/graphics/ImageInternals.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlPool.h"
#include "support/glpool/QozGlTexture.h"

using namespace qoz;
using platform::GlScope;

QOZ_MODULE_DETAILS(QozImageRenderer, R"({
    "title" : "QozImageRenderer",
    "dependencies" : [ "QozImage", "QozImageColorDepth", "QozShader", "QozGlContext", "QozGlPool", "OpenGL.framework" ] })");

namespace {

/// The corners of a triangle strip.
struct Quad {
    QozPoint4d positions[4];
    QozPoint4d textureCoordinates[4];
};

// The positions are already clip coordinates, from -1 to 1, and the texture coordinates run from 0
// to 1 with them. In this order the strip's triangles are corners 0, 1, 2 and 1, 2, 3, which share
// the diagonal.
constexpr Quad quadData{{{-1, -1, 0, 1}, {1, -1, 0, 1}, {-1, 1, 0, 1}, {1, 1, 0, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr float unityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Where a drawing goes. A texture of 0 means that none could be obtained, and render() then fails
// without drawing.
struct Output {
    GLenum target;
    GLuint texture;
    GLsizei width, height;
};

// Needs the vertex array and the quad's buffer to be bound. `offset` counts bytes from the start
// of that buffer, and the stride of 0 means that the points follow each other without gaps.
void enableAttribute(AttributeLocation location, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void *>(offset));
}

} // namespace

struct QozImageRendererInternal {
    explicit QozImageRendererInternal(QozGlContext context) : glContext{context}
    {
        const GlScope scope{glContext};
        quadDataBuffer = QozGlPool_use(QozGlPool_ArrayBuffer, sizeof quadData);
        // Balanced by the release in the destructor, which has to name the same kind and size of
        // buffer.
        QozGlPool_retain(quadDataBuffer);

        glGenVertexArrays(1, &vertexArray);
        // The vertex array records the attribute setup that follows, so drawQuad() only has to
        // bind it.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, quadDataBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof quadData, &quadData, GL_STREAM_DRAW);
        enableAttribute(PositionAttribute, offsetof(Quad, positions));
        enableAttribute(TextureCoordinateAttribute, offsetof(Quad, textureCoordinates));
        // The attributes keep their buffer after this, since glVertexAttribPointer() stored which
        // one was bound.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindVertexArray(0);
        glGenFramebuffers(1, &glFramebuffer);
    }

    ~QozImageRendererInternal()
    {
        // The names deleted below mean something only in the context that generated them.
        const GlScope scope{glContext};
        QozShader_cleanupContext(glContext);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteFramebuffers(1, &glFramebuffer);
        QozGlPool_release(QozGlPool_ArrayBuffer, sizeof quadData, quadDataBuffer);
    }

    // Expects the renderer's context to be current, which QozImageRenderer_draw_internal() sees
    // to.
    bool render(QozShader shader, const Output &output) const
    {
        if (!output.texture)
            return false;

        // Set each time, since whoever had the context in between may have left it otherwise.
        glViewport(0, 0, output.width, output.height);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Blending for colours premultiplied by alpha. Over the cleared target it leaves the
        // shader's output as it is, since the part added from below is 0.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBlendEquation(GL_FUNC_ADD);

        glBindFramebuffer(GL_FRAMEBUFFER, glFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, output.target, output.texture, 0);
        glClearColor(0, 0, 0, 0);
        // A texture from the pool or from the caller may still hold an earlier picture, and
        // blending would let it show through.
        glClear(GL_COLOR_BUFFER_BIT);
        // Kept in a variable so that the detaching below also happens after a failure.
        const bool isDrawn = drawQuad(shader, output);
        // Otherwise the framebuffer would stay attached to a texture that by then belongs to
        // somebody else.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, output.target, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Waits until the GPU is done, so that another context can use the texture without seeing
        // a partial drawing.
        glFinish();
        return isDrawn;
    }

    bool drawQuad(QozShader shader, const Output &output) const
    {
        // Only success matters here, so no locations are asked for; the quad's attributes were set
        // up in the constructor.
        if (!QozShader_getAttributeLocations(shader, QozMesh_IndividualTriangles, glContext, nullptr, nullptr, nullptr,
                                             nullptr, nullptr)) {
            QOZ_LOG("Error: Failed to get attribute locations.");
            return false;
        }
        // The uniforms below go to the program in use, so this has to outlive them and the draw
        // call.
        const ActiveShader active{shader, QozMesh_IndividualTriangles, glContext};
        if (!active) {
            QOZ_LOG("Shader activation failed.");
            return false;
        }

        const auto width = static_cast<float>(output.width), height = static_cast<float>(output.height);
        // With identity matrices, a vertex shader that applies them leaves the quad's corners
        // where they are, filling the viewport.
        for (const char *matrix : {"projectionMatrix", "cameraMatrixInverse", "modelviewMatrix"})
            glUniformMatrix4fv(active.location(matrix), 1, GL_FALSE, unityMatrix);
        glUniform1i(active.location("useFisheyeProjection"), false);
        // Divided as floats: 1920 by 1080 gives about 1.78, where integers would give 1.
        glUniform1f(active.location("aspectRatio"), width / height);
        glUniform2f(active.location("viewportSize"), width, height);

        glBindVertexArray(vertexArray);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        return true;
    }

    const QozGlContext glContext;
    GLuint glFramebuffer = 0;
    GLuint vertexArray = 0;
    GLuint quadDataBuffer = 0;
};

QozImageRenderer QozImageRenderer_make(QozGlContext context)
{
    return context ? registered(new QozImageRendererInternal{context}, "renderer", QozImageRenderer_destroy) : nullptr;
}

void QozImageRenderer_destroy(void *renderer)
{
    delete static_cast<QozImageRenderer>(renderer);
}

QozImage QozImageRenderer_draw(QozImageRenderer renderer, QozShader shader, uint64_t pixelsWide, uint64_t pixelsHigh,
                               QozImageColorDepth depth)
{
    const uint32_t texture =
        QozImageRenderer_draw_internal(renderer, shader, pixelsWide, pixelsHigh, depth, false, false, 0);
    if (!texture)
        return nullptr;
    // Must be the format that QozImageRenderer_draw_internal() chose for the same depth, as the
    // image is described by it from here on.
    return QozImage_make(texture, QozImageColorDepth_getGlInternalFormat(GL_BGRA, depth), pixelsWide, pixelsHigh);
}

uint64_t QozImageRenderer_draw_internal(QozImageRenderer renderer, QozShader shader, uint64_t pixelsWide,
                                        uint64_t pixelsHigh, QozImageColorDepth depth, bool toIoSurface,
                                        bool toRectangleTexture, uint32_t givenTexture)
{
    if (!renderer || !checkImageSize(pixelsWide, pixelsHigh))
        return 0;
    QozGlContext context = renderer->glContext;
    const GlScope scope{context};
    // Also applies to `givenTexture`, which therefore has to be a rectangle texture if
    // `toRectangleTexture` is set.
    const GLenum target = toIoSurface || toRectangleTexture ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    Output output{target, givenTexture, static_cast<GLsizei>(pixelsWide), static_cast<GLsizei>(pixelsHigh)};

    if (toIoSurface) {
        // Replaces the texture in `output`, so `givenTexture` plays no part when drawing into a
        // surface.
        QozIoSurface surface = QozIoSurfacePool_use(context, pixelsWide, pixelsHigh, &output.texture);
        const uint32_t id = renderer->render(shader, output) ? QozIoSurfacePool_getId(surface) : 0;
        // Done after a failed drawing too; the identifier has been read by then.
        QozIoSurfacePool_disuse(context, pixelsWide, pixelsHigh, surface, output.texture);
        return id;
    }
    // The texture remains the caller's, even when drawing fails.
    if (givenTexture)
        return renderer->render(shader, output) ? givenTexture : 0;

    const GLenum internalFormat = QozImageColorDepth_getGlInternalFormat(GL_BGRA, depth);
    output.texture = toRectangleTexture
                         ? makeRectangleTexture(context, internalFormat, pixelsWide, pixelsHigh)
                         : QozGlTexturePool_use(context, internalFormat, pixelsWide, pixelsHigh, GL_BGRA);
    if (renderer->render(shader, output))
        return output.texture;
    // The rectangle texture was made for this call and not taken from the pool, so it is deleted
    // rather than returned.
    if (toRectangleTexture)
        glDeleteTextures(1, &output.texture);
    else
        returnToTexturePool(output.texture);
    return 0;
}

QozImage qoz::renderShader(QozShader shader, uint64_t pixelsWide, uint64_t pixelsHigh, QozImageColorDepth depth)
{
    // Declared first and so destroyed last: the renderer's destructor still needs the context.
    const PooledContext context;
    const Retained heldShader{shader};
    const Retained renderer{QozImageRenderer_make(context)};
    return QozImageRenderer_draw(renderer, shader, pixelsWide, pixelsHigh, depth);
}
