// Between an image and its pixels in memory: uploading, reading back and comparing.

#include "base/QozLog.h"
#include "library/graphics/ImageInternals.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlConstants.h"
#include "support/glpool/QozGlTexture.h"

#include <atomic>

using namespace qoz;

namespace {

// Logs the explanation once per process, however many buffers arrive without a callback.
void warnOfMissingCallback()
{
    static std::atomic<bool> freeCallbackWarningEmitted;
    // exchange() returns the previous value, so of several threads that get here together just one
    // goes on to log.
    if (freeCallbackWarningEmitted.exchange(true))
        return;
    QOZ_LOG("QozImage_makeFromBuffer() and QozImage_makeFromBufferWithStride() now take ownership of `pixels`, and "
            "therefore `freeCallback` is required.  Since there's no `freeCallback`, I'm giving up and outputting an "
            "empty image.  Please update the plugin listed in the backtrace below.");
    QozLog_backtrace();
}

// GL takes a row length in pixels, not bytes. A stride is therefore usable only if it is a whole
// number of pixels, no shorter than a row, and within a GLint. For 100 pixels of 4 bytes, 416
// gives a row of 104 and passes, while 410 leaves 2 bytes over and fails. `bytesPerPixel` must not
// be 0.
bool checkStride(uint64_t pixelsWide, uint64_t pixelsHigh, uint64_t bytesPerRow, uint64_t bytesPerPixel)
{
    const uint64_t rowLength = bytesPerRow / bytesPerPixel;
    if (bytesPerRow % bytesPerPixel == 0 && rowLength >= pixelsWide && rowLength <= INT32_MAX)
        return true;
    QOZ_LOG("Not sure how to handle this stride:");
    QOZ_LOG("\t%lux%lu", pixelsWide, pixelsHigh);
    QOZ_LOG("\tbytesPerRow   = %lu", bytesPerRow);
    QOZ_LOG("\tbytesPerPixel = %lu", bytesPerPixel);
    // Signed, so that a stride that is too short shows as a negative number: 396 bytes for 100
    // pixels of 4 bytes gives -4.
    QOZ_LOG("\tleftoverBytes = %ld", static_cast<int64_t>(bytesPerRow - bytesPerPixel * pixelsWide));
    return false;
}

// glGetError() also reports, and clears, an error left by earlier calls in the same context, so
// the result isn't limited to the caller's own GL calls.
bool checkGlError()
{
    const GLenum error = glGetError();
    if (error)
        QOZ_LOG("OpenGL Error: %d", error);
    return !error;
}

// Maps the format that a caller asks for to the format and type that glGetTexImage() is given.
struct Readback {
    GLenum requested, format, type;
};

// A row's format and type must yield as many bytes per pixel as QozGlTexture_getBytesPerPixel()
// reports for the requested format: readBack() sizes its buffer by the one, and GL fills it by the
// other.
constexpr Readback readbacks[] = {
    {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {GL_R16, GL_RED, GL_UNSIGNED_SHORT},
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_BGRA, GL_BGRA, GL_UNSIGNED_BYTE},
    {GL_RGBA16I_EXT, GL_BGRA, GL_UNSIGNED_SHORT},
    {GL_RGBA16F_ARB, GL_BGRA, GL_HALF_FLOAT_ARB},
    {GL_RGBA32F_ARB, GL_BGRA, GL_FLOAT},
};

/// Whether the bound texture has just the pixels that the image claims; GL reads back all it has, or nothing.
bool checkStorage(const Image &image)
{
    // Starting from 0 means that a query which writes nothing can't pass for a match.
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(image.glTextureTarget, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(image.glTextureTarget, 0, GL_TEXTURE_HEIGHT, &height);
    if (std::cmp_equal(width, image.pixelsWide) && std::cmp_equal(height, image.pixelsHigh))
        return true;
    if (width == 0)
        QOZ_LOG("Warning: glGetTexImage() says it was successful, but it didn't actually copy any data.  This might "
                "happen if the input texture has an IOSurface bound to it.");
    else
        QOZ_LOG("Error: The texture of a %lux%lu image is %dx%d.", image.pixelsWide, image.pixelsHigh, width, height);
    return false;
}

// Copies the texture into newly allocated memory. The result is null for a format outside the
// table, a failed allocation, no context, a texture of another size, or a GL error.
PixelBuffer readBack(const Image &image, GLenum requested)
{
    const auto *readback = std::ranges::find(readbacks, requested, &Readback::requested);
    if (readback == std::end(readbacks)) {
        QOZ_LOG("Error: Unknown format %s.", glConstantName(requested).c_str());
        return nullptr;
    }

    const size_t size = image.pixelsWide * image.pixelsHigh * QozGlTexture_getBytesPerPixel(requested, requested);
    PixelBuffer pixels{std::malloc(size), Free{}};
    const PooledContext context;
    if (!pixels || !context)
        return nullptr;

    glBindTexture(image.glTextureTarget, image.glTextureName);
    // glGetTexImage() isn't told how large the buffer is and writes the whole level, so the size
    // has to be checked before the call.
    const bool hasStorage = checkStorage(image);
    if (hasStorage) {
        // The default alignment of 4 would pad the rows: 3 luminance pixels would take 4 bytes
        // instead of 3, and the last rows would run past the buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(image.glTextureTarget, 0, readback->format, readback->type, pixels.get());
    }
    glBindTexture(image.glTextureTarget, 0);
    // The error check stands first so that it runs, and clears the error, even when the storage
    // didn't match.
    return checkGlError() && hasStorage ? std::move(pixels) : nullptr;
}

} // namespace

// A `bytesPerRow` of 0 stands for rows without padding.
QozImage QozImage_makeFromBuffer(const void *pixels, uint32_t format, uint64_t pixelsWide, uint64_t pixelsHigh,
                                 QozImageColorDepth depth, const QozImage_freeBuffer &freeCallback)
{
    return QozImage_makeFromBufferWithStride(pixels, format, pixelsWide, pixelsHigh, 0, depth, freeCallback);
}

QozImage QozImage_makeFromBufferWithStride(const void *pixels, uint32_t format, uint64_t pixelsWide,
                                           uint64_t pixelsHigh, uint64_t bytesPerRow, QozImageColorDepth depth,
                                           const QozImage_freeBuffer &freeCallback)
{
    // Ownership is taken before the checks, so that the early returns below give the buffer up
    // too. Without a callback this holds null, and the caller's memory is left alone.
    PixelBuffer owned{freeCallback ? const_cast<void *>(pixels) : nullptr, freeCallback};
    if (!pixels || !checkImageSize(pixelsWide, pixelsHigh))
        return nullptr;
    if (!freeCallback) {
        warnOfMissingCallback();
        return nullptr;
    }

    // At this depth the caller supplies 32-bit floats, so a row of 100 four-channel pixels takes
    // 1600 bytes rather than 400.
    const bool isFloat = depth == QozImageColorDepth_16;
    const uint64_t bytesPerPixel = QozGlTexture_getChannelCount(format) * (isFloat ? sizeof(float) : 1);
    const bool isPacked = bytesPerRow == 0 || bytesPerRow == bytesPerPixel * pixelsWide;
    if (!isPacked && !checkStride(pixelsWide, pixelsHigh, bytesPerRow, bytesPerPixel))
        return nullptr;

    const PooledContext context;
    const GLenum internalFormat = QozImageColorDepth_getGlInternalFormat(format, depth);
    const GLuint texture = QozGlTexturePool_use(context, internalFormat, pixelsWide, pixelsHigh, format);
    if (!texture)
        return nullptr;

    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // For a `bytesPerRow` of 0 this is 0, which GL takes to mean the width of the upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(bytesPerRow / bytesPerPixel));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(pixelsWide), static_cast<GLsizei>(pixelsHigh), format,
                    isFloat ? GL_FLOAT : QozGlTexture_getType(format), pixels);
    // The row length is state of the context, and would otherwise skew later uploads made with it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!checkGlError()) {
        returnToTexturePool(texture);
        return nullptr;
    }

    // The image keeps the buffer in either case. Filed under its format, it spares
    // QozImage_getBuffer() the first read-back.
    auto *image = static_cast<Image *>(QozImage_make(texture, internalFormat, pixelsWide, pixelsHigh));
    // Only packed bytes are what `QozImage_getBuffer` promises for the format.
    (isPacked && !isFloat ? image->cpuData[format] : image->unservedPixels) = std::move(owned);
    return image;
}

// The pointer belongs to the image and must not be freed by the caller. Pixels are fetched from
// the GPU at the first request for a format and kept for later ones.
const unsigned char *QozImage_getBuffer(QozImage handle, uint32_t format)
{
    if (!handle)
        return nullptr;
    if (handle->glInternalFormat == GL_DEPTH_COMPONENT && format != GL_DEPTH_COMPONENT16) {
        QOZ_LOG("Error: Image has format GL_DEPTH_COMPONENT, which must be fetched as GL_DEPTH_COMPONENT16.");
        return nullptr;
    }

    Image &image = *static_cast<Image *>(handle);
    // Held during the read-back as well, so that two threads asking for the same format don't both
    // fetch it and replace each other's buffer.
    std::lock_guard lock{image.cpuMutex};
    PixelBuffer &pixels = image.cpuData[format];
    // A failed read-back leaves null in the entry, so the next call tries again.
    if (!pixels)
        pixels = readBack(image, format);
    return static_cast<const unsigned char *>(pixels.get());
}

// Two null images are equal, and a null one differs from an image. Images whose pixels can't be
// read count as different, unless they share a texture.
bool QozImage_areEqualWithinTolerance(QozImage a, QozImage b, uint8_t tolerance)
{
    if (!a || !b)
        return a == b;
    if (a->pixelsWide != b->pixelsWide || a->pixelsHigh != b->pixelsHigh)
        return false;
    if (a->glTextureName == b->glTextureName)
        return true;

    const auto channelCount = [](QozImage image) { return QozGlTexture_getChannelCount(image->glInternalFormat); };
    // Moves a single-channel image into `b`, the only side that the comparison below treats as
    // grey.
    if (channelCount(a) == 1)
        std::swap(a, b);
    const unsigned char *bytesOfA = QozImage_getBuffer(a, GL_BGRA);
    const unsigned char *bytesOfB = QozImage_getBuffer(b, GL_BGRA);
    if (!bytesOfA || !bytesOfB)
        return false;

    // An intensity is read back as red alone, and stands for all three colours.
    constexpr size_t red = 2;
    const bool isGrey = channelCount(a) == 4 && channelCount(b) == 1;
    // For a grey `b`, blue and green of `a` are compared with b's red, while red and alpha are
    // compared with their own. So BGRA 10, 10, 10, 255 equals a read-back of 0, 0, 10, 255.
    for (size_t pixel = 0; pixel < 4 * a->pixelsWide * a->pixelsHigh; pixel += 4)
        for (size_t channel = 0; channel < 4; ++channel)
            if (std::abs(bytesOfA[pixel + channel] - bytesOfB[pixel + (isGrey && channel < red ? red : channel)])
                > tolerance)
                return false;
    return true;
}

bool QozImage_areEqual(QozImage a, QozImage b)
{
    return QozImage_areEqualWithinTolerance(a, b, 0);
}

// An image without content is empty, but one whose pixels can't be read is not, so a failure
// doesn't pass for transparency.
bool QozImage_isEmpty(QozImage image)
{
    if (!QozImage_isPopulated(image))
        return true;
    const unsigned char *bytes = QozImage_getBuffer(image, GL_BGRA);
    if (!bytes)
        return false;
    // Alpha is the last of the four BGRA bytes, hence the start at 3. Colour under zero alpha is
    // ignored.
    for (size_t alpha = 3; alpha < 4 * image->pixelsWide * image->pixelsHigh; alpha += 4)
        if (bytes[alpha])
            return false;
    return true;
}
