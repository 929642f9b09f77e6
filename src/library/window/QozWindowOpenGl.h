// A window that a client draws into with OpenGL, at the rate of the display.
//
// Any thread may call these. Unless they say otherwise, they wait until the main thread has done the work.
#pragma once

#include "library/window/QozWindowProperty.h"
#include "library/window/QozWindowReference.h"
#include "support/glcontext/QozGlContext.h"

#include <functional>

extern "C" {

using QozWindowOpenGl = QozWindowOpenGLInternal *;

// The callbacks run one at a time, with the window's context current. They must not wait for the main thread.
using QozWindowInitCallback = void (*)(QozGlContext context, void *drawContext, float backingScaleFactor);
using QozWindowUpdateBackingCallback = void (*)(QozGlContext context, void *drawContext, float backingScaleFactor);
using QozWindowResizeCallback = void (*)(QozGlContext context, void *drawContext, uint32_t pixelsWide,
                                         uint32_t pixelsHigh);
using QozWindowDrawCallback = void (*)(QozGlContext context, void *drawContext);

/// A shown window of 1024 × 768 points, for which `init` and `resize` have been called.
/// Null if there is no display or no usable OpenGL; the log then says which, and the caller need add nothing.
QozWindowOpenGl QozWindowOpenGl_make(bool depthBuffer, QozWindowInitCallback init,
                                     QozWindowUpdateBackingCallback updateBacking, QozWindowResizeCallback resize,
                                     QozWindowDrawCallback draw, void *drawContext);

/// `showedWindow` is called on the main thread: at once, and whenever the window has moved or changed size.
/// `requestedFrame` is called on the display link's thread, with the seconds since the first frame.
/// Neither may wait for the main thread.
void QozWindowOpenGl_enableTriggers(QozWindowOpenGl window, void (*showedWindow)(QozWindowReference),
                                    void (*requestedFrame)(QozReal));
void QozWindowOpenGl_disableTriggers(QozWindowOpenGl window);

/// Has the window drawn at the next refresh. Does not wait.
void QozWindowOpenGl_redraw(QozWindowOpenGl window);

/// Applies the properties from first to last.
void QozWindowOpenGl_setProperties(QozWindowOpenGl window, QozList_QozWindowProperty properties);

/// Runs `work` on the calling thread, as a callback is run. Also after the window has closed.
void QozWindowOpenGl_executeWithWindowContext(QozWindowOpenGl window, const std::function<void(QozGlContext)> &work);

/// Neither waits. The caller must hold a reference to the window.
void QozWindowOpenGl_setAspectRatio(QozWindowOpenGl window, uint32_t width, uint32_t height);
void QozWindowOpenGl_unlockAspectRatio(QozWindowOpenGl window);

/// Takes the window off the screen; with its triggers disabled, no callback is called afterwards. A running recording
/// is completed, and offered for saving when the application ends.
void QozWindowOpenGl_close(QozWindowOpenGl window);

/// The heap's destructor of windows.
void QozWindowOpenGl_destroy(void *window);
}
