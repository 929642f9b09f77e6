// Turning a shader into an image, by drawing it over a quad that fills a texture.
#pragma once

#include "library/graphics/QozShader.h"

/// Used by one thread at a time, and released before its context is given up.
using QozImageRenderer = struct QozImageRendererInternal *;

extern "C" {

/// Null for a null context; a null renderer draws nothing.
QozImageRenderer QozImageRenderer_make(QozGlContext context);
void QozImageRenderer_destroy(void *renderer);

/// A new image, complete for every context; or null. Changes the context's viewport, blending and culling.
QozImage QozImageRenderer_draw(QozImageRenderer renderer, QozShader shader, uint64_t pixelsWide, uint64_t pixelsHigh,
                               QozImageColorDepth depth);

/// Draws into a shared surface and returns its identifier; or else returns the texture drawn into: `givenTexture`,
/// a new rectangle texture, or one from the pool. 0 on failure.
uint64_t QozImageRenderer_draw_internal(QozImageRenderer renderer, QozShader shader, uint64_t pixelsWide,
                                        uint64_t pixelsHigh, QozImageColorDepth depth, bool toIoSurface,
                                        bool toRectangleTexture, uint32_t givenTexture);
}

namespace qoz {

/// Draws once with a context and a renderer of its own. A shader that nobody holds is destroyed.
QozImage renderShader(QozShader shader, uint64_t pixelsWide, uint64_t pixelsHigh, QozImageColorDepth depth);

} // namespace qoz
