/*
 * Copies an area of the current framebuffer into a texture from the pool and wraps it as an image.
 * A multisampled framebuffer object is resolved by a blit through a temporary framebuffer, and
 * anything else is copied straight into the texture. The copy is only queued on the GPU, so
 * `QozImage_makeFromContextFramebuffer` also waits on a fence before it gives the image out.
 */
#include "library/graphics/Framebuffer.h"

#include "base/QozLog.h"
#include "support/glpool/QozGlConstants.h"
#include "support/glpool/QozGlTexture.h"

using namespace qoz;

namespace {

/// Resolves the samples of `source`, which stays bound for drawing.
void resolveInto(GLuint texture, GLuint source, Viewport area, bool isDepth)
{
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture, 0);
    // Both rectangles have the same size, as a multisampled blit may not scale: an area of 300 by
    // 200 at (10, 20) is read from (10, 20) to (310, 220) and lands at the origin. Depth allows no
    // filter but `GL_NEAREST`.
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, area.width, area.height,
                      isDepth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Deleting a framebuffer while it is bound would leave the default one bound in its place.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, source);
    glDeleteFramebuffers(1, &target);
}

} // namespace

QozImage qoz::copyFramebuffer(QozGlContext context, Viewport area, GLenum format)
{
    const platform::GlScope scope{context};
    if (!context || glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return nullptr;

    const GLuint source = glInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    const bool needsResolving = source && glInteger(GL_SAMPLE_BUFFERS);
    const bool isDepth = format == GL_DEPTH_COMPONENT;
    // Depth resolves only into the format it has.
    const GLenum internalFormat = !isDepth ? GL_RGBA : needsResolving ? GL_DEPTH_COMPONENT : GL_DEPTH_COMPONENT16;
    const GLuint texture = QozGlTexturePool_use(context, internalFormat, area.width, area.height, format);
    if (!texture)
        return nullptr;

    if (needsResolving) {
        resolveInto(texture, source, area, isDepth);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.x, area.y, area.width, area.height);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return QozImage_make(texture, internalFormat, area.width, area.height);
}

// Takes over the fence, which is deleted whatever the outcome, and blocks for one second at most.
bool qoz::awaitFence(QozGlContext context, GLsync fence)
{
    constexpr GLuint64 nanoseconds = 1'000'000'000;
    const platform::GlScope scope{context};
    // Without the flush, the fence might never reach the GPU, and the wait would run out.
    const GLenum result = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, nanoseconds);
    glDeleteSync(fence);
    if (result == GL_CONDITION_SATISFIED || result == GL_ALREADY_SIGNALED)
        return true;

    QOZ_LOG("%s", result == GL_TIMEOUT_EXPIRED ? "Sync timed out" : glConstantName(result).c_str());
    _QGL(context, __FILE__, __LINE__, __func__);
    return false;
}

QozImage QozImage_makeFromContextFramebuffer(QozGlContext context)
{
    const platform::GlScope scope{context};
    QozImage image = copyFramebuffer(context, viewportOf(context), GL_BGRA);
    // Without an image no fence is made. If the wait fails, the image is discarded, as its pixels
    // may be unfinished.
    if (!image || awaitFence(context, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)))
        return image;
    discard(image);
    return nullptr;
}
