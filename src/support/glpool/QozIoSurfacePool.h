// The pool of surfaces through which other processes read this one's images. Any thread.
#pragma once

#include "platform/surface/SharedSurface.h"
#include "support/glcontext/QozGlContext.h"

using QozIoSurface = qoz::platform::SharedSurface *;

extern "C" {

/// A surface, and in `texture` a rectangle texture to render its content into; null and 0 on failure.
QozIoSurface QozIoSurfacePool_use(QozGlContext context, uint16_t width, uint16_t height, uint32_t *texture);

uint32_t QozIoSurfacePool_getId(QozIoSurface surface);

/// Publishes what was rendered as 8-bit BGRA, bottom row first, and takes back surface and texture. The surface stays
/// as it is until its reader signals, for ten seconds at the most, and never outlasts the process.
void QozIoSurfacePool_disuse(QozGlContext context, uint16_t width, uint16_t height, QozIoSurface surface,
                             uint32_t texture);

/// Tells the process that made `surface` that this one has finished reading it.
void QozIoSurfacePool_signal(QozIoSurface surface);
}
