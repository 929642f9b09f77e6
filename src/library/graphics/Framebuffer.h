// Getting at what a context has drawn.
#pragma once

#include "library/graphics/QozImage.h"
#include "platform/gl/OpenGl.h"

namespace qoz {

/// A new image of an area of the framebuffer being drawn into, or null; `format` is GL_BGRA or GL_DEPTH_COMPONENT.
/// Only `context` itself may use it without waiting for a fence.
QozImage copyFramebuffer(QozGlContext context, Viewport area, GLenum format);

/// Waits for `fence`, a second at the most, and deletes it. Logs a failure.
bool awaitFence(QozGlContext context, GLsync fence);

} // namespace qoz
