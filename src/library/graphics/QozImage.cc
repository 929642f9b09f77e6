/*
 * Makes images on GL textures, destroys them, and answers questions about their size and format.
 * The makers here end in `makeImage`, which retains the texture, lists the image under the
 * texture's name and registers it with the heap. `QozImage_free` takes the image off the list,
 * then releases the texture, then deletes the record. The list, guarded by one mutex, lets a bare
 * texture name be matched with a live image before anything is built on it.
 */
#include "base/QozLog.h"
#include "library/graphics/ImageInternals.h"
#include "platform/core/Immortal.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlConstants.h"
#include "support/glpool/QozGlTexture.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozImage, R"json({
    "title" : "Image", "description" : "An image residing in GPU memory (GL Texture Object).", "keywords" : [ ],
    "version" : "1.0.0",
    "dependencies" : [ "QozBoolean", "QozColor", "QozImageColorDepth", "QozImageWrapMode", "QozPoint2d", "QozGlContext",
    "QozGlPool", "QozImageRenderer", "QozImageBlur", "QozImageMapColors", "CoreFoundation.framework",
    "IOSurface.framework" ] })json");
QOZ_DEFINE_LIST(QozImage);

namespace {

/// An image is listed only while it holds its texture.
struct LiveImages {
    // Recursive because `makeImageOnLiveTexture` holds it while `makeImage` locks it again.
    std::recursive_mutex mutex;
    // A multimap, since several images can share one texture.
    std::multimap<uint32_t, QozImage> byTexture;
};

Immortal<LiveImages> live;

QozImage makeImage(const _QozImage &record, QozImage_freeCallback freeCallback)
{
    QozImage image = new Image{record};
    // Retained before it is listed, so that an image found under the lock already holds its
    // texture.
    QozGlTexture_retain(record.glTextureName, freeCallback, record.freeCallbackContext);
    std::lock_guard lock{live->mutex};
    live->byTexture.emplace(record.glTextureName, image);
    return registered(image, "image", QozImage_free);
}

// A null callback has to be refused here, because to `makeImage` it means a texture that goes to
// the pool. When this returns null the callback hasn't been called, and the texture is still the
// caller's.
QozImage makeClientOwned(const _QozImage &record, QozImage_freeCallback freeCallback)
{
    if (!freeCallback) {
        QOZ_LOG("Error: freeCallback may not be NULL.");
        return nullptr;
    }
    return checkImageSize(record.pixelsWide, record.pixelsHigh) ? makeImage(record, freeCallback) : nullptr;
}

GLint glWrapFor(QozImageWrapMode mode)
{
    switch (mode) {
    case QozImageWrapMode_ClampEdge:
        return GL_CLAMP_TO_EDGE;
    case QozImageWrapMode_Repeat:
        return GL_REPEAT;
    case QozImageWrapMode_MirroredRepeat:
        return GL_MIRRORED_REPEAT;
    default:
        return GL_CLAMP_TO_BORDER;
    }
}

struct InternalFormat {
    GLenum constant;
    QozImageColorDepth depth;
    const char *description; ///< Null where the constant's name must do.
};

// Rows without a description get a null one from aggregate initialization. A format that has no
// row is logged by `QozImage_getColorDepth` and taken for 8 bits, so a new format needs its row
// here.
constexpr InternalFormat internalFormats[] = {
    {GL_RGB, QozImageColorDepth_8, "RGB, each channel stored as 8-bit integer"},
    {GL_RGBA, QozImageColorDepth_8, "RGBA, each channel stored as 8-bit integer"},
    {GL_LUMINANCE8, QozImageColorDepth_8, "intensity, stored as 8-bit integer"},
    {GL_LUMINANCE8_ALPHA8, QozImageColorDepth_8, "intensity+alpha, each channel stored as 8-bit integer"},
    {GL_RGBA8, QozImageColorDepth_8},
    {GL_BGRA, QozImageColorDepth_8},
    {GL_RGB16F_ARB, QozImageColorDepth_16, "RGB, each channel stored as 16-bit float"},
    {GL_RGBA16F_ARB, QozImageColorDepth_16, "RGBA, each channel stored as 16-bit float"},
    {GL_LUMINANCE16F_ARB, QozImageColorDepth_16, "intensity, stored as 16-bit float"},
    {GL_LUMINANCE_ALPHA16F_ARB, QozImageColorDepth_16, "intensity+alpha, each channel stored as 16-bit float"},
    {GL_DEPTH_COMPONENT, QozImageColorDepth_16, "intensity, stored as 16-bit float"},
    {GL_RGB16, QozImageColorDepth_16},
    {GL_RGBA16, QozImageColorDepth_16},
};

const InternalFormat *findInternalFormat(QozImage image)
{
    const auto *found = std::ranges::find(internalFormats, image->glInternalFormat, &InternalFormat::constant);
    return found == std::end(internalFormats) ? nullptr : found;
}

} // namespace

bool qoz::checkImageSize(uint64_t pixelsWide, uint64_t pixelsHigh)
{
    if (!pixelsWide || !pixelsHigh)
        return false;
    // A side of exactly the limit passes. A size of 0 has already failed above, without a message.
    const uint64_t limit = maximumTextureSize();
    if (pixelsWide <= limit && pixelsHigh <= limit)
        return true;
    QOZ_LOG("Error: Couldn't make a %lux%lu image, since a texture's sides can't exceed %lu pixels.", pixelsWide,
            pixelsHigh, limit);
    return false;
}

QozImage qoz::makeImageOnLiveTexture(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide,
                                     uint64_t pixelsHigh)
{
    // Held until the new image has retained the texture. `QozImage_free` needs the same lock to
    // unlist an image before it releases the texture, so a texture that is found here can't go
    // back to the pool in the meantime.
    std::lock_guard lock{live->mutex};
    const auto found = live->byTexture.find(texture);
    if (found == live->byTexture.end() || found->second->pixelsWide != pixelsWide
        || found->second->pixelsHigh != pixelsHigh)
        return nullptr;
    // The target comes from the image that was found, as the caller gives a name and a format but
    // can't say whether the texture is a rectangle.
    return makeImage({texture, internalFormat, found->second->glTextureTarget, pixelsWide, pixelsHigh}, nullptr);
}

QozImage QozImage_make(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide, uint64_t pixelsHigh)
{
    if (!checkImageSize(pixelsWide, pixelsHigh))
        return nullptr;
    return makeImage({texture, internalFormat, GL_TEXTURE_2D, pixelsWide, pixelsHigh}, nullptr);
}

QozImage QozImage_makeClientOwned(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide, uint64_t pixelsHigh,
                                  QozImage_freeCallback freeCallback, void *freeCallbackContext)
{
    return makeClientOwned({texture, internalFormat, GL_TEXTURE_2D, pixelsWide, pixelsHigh, freeCallbackContext},
                           freeCallback);
}

QozImage QozImage_makeClientOwnedGlTextureRectangle(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide,
                                                    uint64_t pixelsHigh, QozImage_freeCallback freeCallback,
                                                    void *freeCallbackContext)
{
    return makeClientOwned(
        {texture, internalFormat, GL_TEXTURE_RECTANGLE_ARB, pixelsWide, pixelsHigh, freeCallbackContext}, freeCallback);
}

void QozImage_deleteImage(QozImage image)
{
    if (const AnyContext context{})
        glDeleteTextures(1, &image->glTextureName);
}

void QozImage_free(void *block)
{
    // The heap hands back the address of the `_QozImage` base, hence the cast by way of
    // `QozImage`. Deleting the full `Image` at the end of the function also gives its pixel
    // buffers to their deleters.
    const std::unique_ptr<Image> image{static_cast<Image *>(static_cast<QozImage>(block))};
    {
        // Unlisted before the release below, or `makeImageOnLiveTexture` could find a texture that
        // has already been given up. The inner block drops the lock first, so that the release
        // runs without it.
        std::lock_guard lock{live->mutex};
        const auto [first, end] = live->byTexture.equal_range(image->glTextureName);
        // Other images may be listed under the same name, so the entry is found by its pointer. It
        // has to be there, as `erase` may not be given the end of the map: a block must come from
        // `makeImage`.
        live->byTexture.erase(std::find_if(first, end, [&](const auto &entry) { return entry.second == block; }));
    }
    QozGlTexture_release(image->glInternalFormat, image->pixelsWide, image->pixelsHigh, image->glTextureName,
                         image->glTextureTarget);
}

// OpenGL keeps the wrap mode in the texture, so it changes for all images that share this one.
void QozImage_setWrapMode(QozImage image, QozImageWrapMode mode)
{
    if (!image)
        return;
    if (const PooledContext context{}) {
        glBindTexture(image->glTextureTarget, image->glTextureName);
        glTexParameteri(image->glTextureTarget, GL_TEXTURE_WRAP_S, glWrapFor(mode));
        glTexParameteri(image->glTextureTarget, GL_TEXTURE_WRAP_T, glWrapFor(mode));
        glBindTexture(image->glTextureTarget, 0);
    }
}

QozImageColorDepth QozImage_getColorDepth(QozImage image)
{
    // Null counts as 8 bits without a message, an unknown format with one.
    if (!image)
        return QozImageColorDepth_8;
    if (const InternalFormat *known = findInternalFormat(image))
        return known->depth;
    QOZ_LOG("Error: Unknown glInternalFormat %x (%s)", image->glInternalFormat,
            glConstantName(image->glInternalFormat).c_str());
    return QozImageColorDepth_8;
}

bool QozImage_isPopulated(QozImage image)
{
    return image && image->pixelsWide && image->pixelsHigh;
}

QozRectangle QozImage_getRectangle(QozImage image)
{
    if (!image)
        return {};
    // 1920 × 1080 pixels give a height of 2 × 1080 / 1920 = 1.125. The division relies on the
    // makers, which refuse a width of 0.
    return {{0, 0}, {2, 2 * static_cast<float>(image->pixelsHigh) / static_cast<float>(image->pixelsWide)}};
}

char *QozImage_getSummary(QozImage image)
{
    if (!image)
        return copyString("(no image)");
    std::string type = glConstantName(image->glInternalFormat);
    // With a description the constant's name follows in brackets; otherwise, as for GL_RGBA8, the
    // name stands alone.
    if (const InternalFormat *known = findInternalFormat(image); known && known->description)
        type = format("%s (%s)", known->description, type.c_str());
    return copyString(format("GL Texture (ID %u)<br>Size: %lux%lu pixels<br>Type: %s", image->glTextureName,
                             image->pixelsWide, image->pixelsHigh, type.c_str()));
}
