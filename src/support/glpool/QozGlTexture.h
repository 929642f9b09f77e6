// The pool of textures, the reference counts of all textures, and what formats take up. Any thread.
#pragma once

#include "support/glcontext/QozGlContext.h"
#include "support/glpool/ImageRecord.h"

extern "C" {

/// A 2D texture with storage of that format and size and with any content, filtered linearly and transparent outside
/// its edges; 0 if there can be none. Leaves no 2D texture bound on the active unit.
uint32_t QozGlTexturePool_use(QozGlContext context, uint32_t internalFormat, uint64_t width, uint64_t height,
                              uint32_t format);

/// The first reference decides who gets the texture after the last: the callback, or without one the pool.
void QozGlTexture_retain(uint32_t texture, QozImage_freeCallback freeCallback, void *freeCallbackContext);
void QozGlTexture_release(uint32_t internalFormat, uint16_t width, uint16_t height, uint32_t texture, uint32_t target);

/// The pixel type for bytes in that pixel format.
uint32_t QozGlTexture_getType(uint32_t format);

/// Of a pixel format or an internal format.
uint8_t QozGlTexture_getChannelCount(uint32_t format);
uint8_t QozGlTexture_getBytesPerPixel(uint32_t internalFormat, uint32_t format);

/// 0 if the driver doesn't tell.
uint64_t QozGlTexture_getMaximumTextureBytes(QozGlContext context);
}

namespace qoz {

/// The greatest width and height of a texture: what both GL and 16 bits can hold. 0 if there is no usable OpenGL.
uint64_t maximumTextureSize();

/// Gives back a texture from `QozGlTexturePool_use` that was never retained. Ignores 0.
void returnToTexturePool(uint32_t texture);

/// A rectangle texture that the caller deletes, filtered linearly and clamped to its edges; 0 if there can be none.
uint32_t makeRectangleTexture(QozGlContext context, uint32_t internalFormat, uint64_t width, uint64_t height);

} // namespace qoz
