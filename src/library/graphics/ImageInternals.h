// What the sources of the image module share.
#pragma once

#include "library/graphics/QozShader.h"

#include <map>
#include <mutex>

namespace qoz {

using PixelBuffer = std::unique_ptr<void, QozImage_freeBuffer>;

/// What every `QozImage` really points to.
struct Image : _QozImage {
    std::mutex cpuMutex;
    std::map<uint32_t, PixelBuffer> cpuData; ///< By pixel format.
    PixelBuffer unservedPixels;              ///< A client's, in a layout that no format stands for.
};

/// Whether an image can have that size. Logs one that is too large.
bool checkImageSize(uint64_t pixelsWide, uint64_t pixelsHigh);

/// Another image on a texture of that size that an image holds now; otherwise null.
QozImage makeImageOnLiveTexture(uint32_t texture, uint32_t internalFormat, uint64_t pixelsWide, uint64_t pixelsHigh);

/// The shader that copies `image`; null, with a message, for an unknown texture target.
QozShader makePassthroughShader(QozImage image, bool flip);

/// Copies `image` with a context and a renderer of its own into a new rectangle texture, or into a shared surface.
/// Returns the texture's name or the surface's identifier; 0 on failure.
uint64_t drawPassthroughCopy(QozImage image, bool toSharedSurface);

} // namespace qoz
