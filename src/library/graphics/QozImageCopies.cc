// The images that are made by drawing a stock shader.

#include "base/QozLog.h"
#include "library/graphics/ImageInternals.h"
#include "library/graphics/QozImageRenderer.h"
#include "library/graphics/StockShaders.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlConstants.h"

using namespace qoz;

// A rectangle texture has its own sampler type in GLSL and is addressed in pixels rather than from
// 0 to 1, so each target needs a shader of its own. `image` is read at once and may not be null.
QozShader qoz::makePassthroughShader(QozImage image, bool flip)
{
    switch (image->glTextureTarget) {
    case GL_TEXTURE_2D:
        return QozShader_makeUnlitAlphaPassthruImageShader(image, flip);
    case GL_TEXTURE_RECTANGLE_ARB:
        return QozShader_makeGlTextureRectangleAlphaPassthruShader(image, flip);
    default:
        QOZ_LOG("Error: Unknown glTextureTarget %s", glConstantName(image->glTextureTarget).c_str());
        return nullptr;
    }
}

uint64_t qoz::drawPassthroughCopy(QozImage image, bool toSharedSurface)
{
    // Declared first so that it outlives the renderer that is made on it.
    const PooledContext context;
    const Retained shader{makePassthroughShader(image, false)};
    const Retained renderer{QozImageRenderer_make(context)};
    return QozImageRenderer_draw_internal(renderer, shader, image->pixelsWide, image->pixelsHigh,
                                          QozImage_getColorDepth(image), toSharedSurface, true, 0);
}

QozImage QozImage_makeColorImage(QozColor color, uint64_t pixelsWide, uint64_t pixelsHigh)
{
    return renderShader(QozShader_makeUnlitColorShader(color), pixelsWide, pixelsHigh, QozImageColorDepth_8);
}

QozImage QozImage_makeCopy(QozImage image, bool flip)
{
    QozShader shader = image ? makePassthroughShader(image, flip) : nullptr;
    // A null image has left the shader null, so its fields aren't read here. The copy keeps the
    // colour depth of the original.
    return shader ? renderShader(shader, image->pixelsWide, image->pixelsHigh, QozImage_getColorDepth(image)) : nullptr;
}

QozImage QozImage_makeGlTextureRectangleCopy(QozImage image)
{
    if (!image)
        return nullptr;
    // Nothing is lost in the cast: without a shared surface the result is a texture name, which
    // has 32 bits.
    const auto texture = static_cast<uint32_t>(drawPassthroughCopy(image, false));
    if (!texture)
        return nullptr;
    // The callback makes the new image the texture's owner: it is deleted after its last image
    // instead of going to the pool.
    return QozImage_makeClientOwnedGlTextureRectangle(texture, image->glInternalFormat, image->pixelsWide,
                                                      image->pixelsHigh, QozImage_deleteImage, nullptr);
}
