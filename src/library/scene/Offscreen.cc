/*
 * Draws into textures from a pool and hands them out as images. The memory estimate comes first,
 * so that a drawing that is too large takes no textures. Without multisampling the drawing goes
 * straight into the textures; otherwise it goes into multisampled renderbuffers, which are then
 * resolved into the textures by a blit. Failures on the way are reported as false, and the caller
 * gets no images.
 */
#include "library/scene/Offscreen.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlTexture.h"

namespace qoz {
namespace {

GLenum internalFormatOf(const OffscreenFormat &format)
{
    return QozImageColorDepth_getGlInternalFormat(GL_BGRA, format.colorDepth);
}

/// Is bound when made, and owns its renderbuffers.
class Framebuffer {
public:
    Framebuffer()
    {
        glGenFramebuffers(1, &_name);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
    }
    Framebuffer(const Framebuffer &) = delete;
    Framebuffer &operator=(const Framebuffer &) = delete;

    ~Framebuffer()
    {
        glDeleteFramebuffers(1, &_name);
        glDeleteRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
    }

    GLuint name() const { return _name; }

    // Attaches to whichever framebuffer is bound, so this one must still be bound.
    void addRenderbuffer(GLenum attachment, GLenum internalFormat, const OffscreenFormat &format)
    {
        GLuint &renderbuffer = _renderbuffers.emplace_back();
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, internalFormat, format.pixelsWide,
                                         format.pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    }

private:
    GLuint _name = 0;
    std::vector<GLuint> _renderbuffers;
};

/// Depth can be copied only between buffers of one format, and the driver has chosen that of the bound framebuffer.
GLenum boundDepthFormat()
{
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &bits);
    // Any size other than 16 or 24 bits is treated as 32.
    return bits == 16 ? GL_DEPTH_COMPONENT16 : bits == 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32;
}

bool drawIntoBoundFramebuffer(const OffscreenFormat &format, const std::function<void()> &draw)
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    glViewport(0, 0, format.pixelsWide, format.pixelsHigh);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    return true;
}

bool drawIntoTextures(GLuint color, GLuint depth, const OffscreenFormat &format, const std::function<void()> &draw)
{
    // Deleting this framebuffer on return leaves the attached textures alive.
    const Framebuffer target;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // A `depth` of 0 attaches nothing.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    if (format.samples <= 1)
        return drawIntoBoundFramebuffer(format, draw);

    // Has to be asked before the next line, which binds another framebuffer.
    const GLenum depthFormat = depth ? boundDepthFormat() : GL_NONE;
    Framebuffer multisampled;
    multisampled.addRenderbuffer(GL_COLOR_ATTACHMENT0, internalFormatOf(format), format);
    if (depth)
        multisampled.addRenderbuffer(GL_DEPTH_ATTACHMENT, depthFormat, format);
    if (!drawIntoBoundFramebuffer(format, draw))
        return false;

    const GLint width = format.pixelsWide, height = format.pixelsHigh;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.name());
    // Averages the samples of each pixel's color. Resolving needs rectangles of equal size, and
    // copying depth needs GL_NEAREST. If there is no depth buffer, GL ignores that bit.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    return true;
}

} // namespace

bool OffscreenFormat::fitsInto(uint64_t availableBytes) const
{
    constexpr double megabyte = 1 << 20;
    constexpr double overheadPerSample = 2.5;
    const int colorBytes = QozGlTexture_getBytesPerPixel(internalFormatOf(*this), GL_BGRA);
    const int depthBytes = hasDepth ? QozGlTexture_getBytesPerPixel(GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT) : 0;
    // The first factor is converted before multiplying, so the product can't wrap as an integer
    // would. For 1000 × 1000 pixels with 4 bytes each for color and depth and 4 samples, this is
    // 8,000,000 × 11, or 88,000,000 bytes.
    const double required =
        static_cast<double>(pixelsWide) * pixelsHigh * (colorBytes + depthBytes) * (1 + samples * overheadPerSample);
    // A limit of 0 bytes counts as no limit.
    if (availableBytes == 0 || required <= static_cast<double>(availableBytes))
        return true;

    QOZ_LOG("Not enough graphics memory for a %ux%u (%d bytes/pixel * %d sample) render%s.  "
            "Requires %lu MB, have %lu MB.",
            pixelsWide, pixelsHigh, colorBytes, std::max(samples, 1), hasDepth ? " with depth buffer" : "",
            static_cast<uint64_t>(required / megabyte), availableBytes >> 20);
    return false;
}

OffscreenImages drawOffscreen(QozGlContext context, const OffscreenFormat &format, const std::function<void()> &draw)
{
    if (!context || !format.fitsInto(QozGlTexture_getMaximumTextureBytes(context)))
        return {};

    const platform::GlScope scope{context};
    const unsigned int width = format.pixelsWide, height = format.pixelsHigh;
    const GLuint color = QozGlTexturePool_use(context, internalFormatOf(format), width, height, GL_BGRA);
    const GLuint depth =
        format.hasDepth ? QozGlTexturePool_use(context, GL_DEPTH_COMPONENT, width, height, GL_DEPTH_COMPONENT) : 0;
    // The order matters: drawing starts only once every texture that is needed exists. On failure
    // no image owns the textures yet, so they go back to the pool here.
    if (!color || (format.hasDepth && !depth) || !drawIntoTextures(color, depth, format, draw)) {
        returnToTexturePool(color);
        returnToTexturePool(depth);
        return {};
    }
    // Waits until the GPU is done, so the textures are complete before the images leave this
    // function.
    glFinish();
    return {QozImage_make(color, internalFormatOf(format), width, height),
            depth ? QozImage_make(depth, GL_DEPTH_COMPONENT, width, height) : nullptr};
}

} // namespace qoz
