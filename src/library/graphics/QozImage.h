// Images: reference-counted handles on textures, with premultiplied pixels and the bottom row first. Any thread.
//
// A maker returns a new image with a count of 0, or null: silently for a size of 0, with a message for one that no
// texture can have. An image that is passed in must be one that the caller holds.
#pragma once

#include "library/graphics/QozImageColorDepth.h"
#include "library/graphics/QozImageWrapMode.h"
#include "support/glpool/ImageRecord.h"
#include "support/glpool/QozIoSurfacePool.h"
#include "type/QozColor.h"
#include "type/QozPoint2d.h"

#include <functional>

QOZ_DECLARE_TYPE(QozImage);
QOZ_DECLARE_LIST(QozImage);

using QozImage_freeBuffer = std::function<void(void *pixels)>;
using QozImage_textureProvider = std::function<uint32_t(uint32_t pixelsWide, uint32_t pixelsHigh)>;

extern "C" {

/// On a texture that goes to the texture pool after its last image.
QozImage QozImage_make(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide, uint64_t pixelsHigh);

/// On a texture that goes to `freeCallback` after its last image.
QozImage QozImage_makeClientOwned(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide, uint64_t pixelsHigh,
                                  QozImage_freeCallback freeCallback, void *freeCallbackContext);
QozImage QozImage_makeClientOwnedGlTextureRectangle(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide,
                                                    uint64_t pixelsHigh, QozImage_freeCallback freeCallback,
                                                    void *freeCallbackContext);

/// A free callback that deletes the texture.
void QozImage_deleteImage(QozImage image);

/// Both take over `pixels`, which go to `freeCallback` with the image, or at once if there is to be none.
/// At 16 bits of depth a channel is a float. `bytesPerRow` may be 0 for packed rows.
QozImage QozImage_makeFromBuffer(const void *pixels, uint32_t format, uint64_t pixelsWide, uint64_t pixelsHigh,
                                 QozImageColorDepth depth, const QozImage_freeBuffer &freeCallback);
QozImage QozImage_makeFromBufferWithStride(const void *pixels, uint32_t format, uint64_t pixelsWide,
                                           uint64_t pixelsHigh, uint64_t bytesPerRow, QozImageColorDepth depth,
                                           const QozImage_freeBuffer &freeCallback);

/// What has just been drawn within the context's viewport. To be called before the buffers are swapped.
QozImage QozImage_makeFromContextFramebuffer(QozGlContext context);

QozImage QozImage_makeColorImage(QozColor color, uint64_t pixelsWide, uint64_t pixelsHigh);
QozImage QozImage_makeCopy(QozImage image, bool flip);
QozImage QozImage_makeGlTextureRectangleCopy(QozImage image);

/// The heap's destroy function for images.
void QozImage_free(void *block);

/// The pixels in that format, rows packed, or null. They are read once and belong to the image.
const unsigned char *QozImage_getBuffer(QozImage handle, uint32_t format);

void QozImage_setWrapMode(QozImage image, QozImageWrapMode mode);
QozImageColorDepth QozImage_getColorDepth(QozImage image);

/// `tolerance` is for each 8-bit channel.
bool QozImage_areEqualWithinTolerance(QozImage a, QozImage b, uint8_t tolerance);
bool QozImage_areEqual(QozImage a, QozImage b);

/// Whether nothing of it can be seen.
bool QozImage_isEmpty(QozImage image);
bool QozImage_isPopulated(QozImage image);

/// In scene units: centred, and 2 wide.
QozRectangle QozImage_getRectangle(QozImage image);

/// A form that another process can read, once, with `QozImage_makeFromJson`.
json_object *QozImage_getInterprocessJson(QozImage image);
char *QozImage_getInterprocessString(QozImage image);

/// Fills the rectangle texture that `provider` supplies from an interprocess form, and returns it; or 0. After success
/// the caller has a surface to signal and to delete. The texture is the caller's either way.
uint32_t QozImage_resolveInterprocessJsonUsingTextureProvider(json_object *json,
                                                              const QozImage_textureProvider &provider,
                                                              uint32_t *pixelsWide, uint32_t *pixelsHigh,
                                                              QozIoSurface *surface);
}
