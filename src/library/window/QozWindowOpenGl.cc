/*
 * Lets any thread create and control a GL window that belongs to the main thread. Most calls run
 * their work there and wait for it; the two for the aspect ratio post it and return. Redrawing and
 * running work with the context bypass the main thread and go straight to the view, which does its
 * own locking. Creation makes the context on the calling thread, then builds and opens the window
 * on the main thread.
 */
#include "library/window/QozWindowOpenGl.h"

#include "base/QozLog.h"
#include "library/app/QozApp.h"
#include "library/window/QozCglPixelFormat.h"
#include "library/window/QozWindowOpenGLInternal.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Application.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozWindow, R"({
    "title" : "QozWindow",
    "dependencies" : [ "AppKit.framework", "QozApp", "QozWindowTextInternal", "QozWindowOpenGLInternal" ] })");

namespace {

/// A context that shares its objects with the pool's; or null, and the log says why.
std::unique_ptr<platform::GlContext> makeWindowContext(bool depthBuffer)
{
    // Keeps the pool's context for the whole function, as `shared` is used up to the comparison of
    // formats at the end.
    const KeptContext kept;
    const QozGlContext shared = kept;
    // Without a context to share with, no format is made, so both failures end in the one message
    // below.
    const std::unique_ptr<platform::GlPixelFormat> pixelFormat{
        shared ? QozGlContext_makePlatformPixelFormat(depthBuffer) : nullptr};
    if (!pixelFormat) {
        QOZ_LOG("Error: There's no usable OpenGL, so no window can be shown: %s", platform::lastGlFailure());
        return nullptr;
    }

    auto context = platform::GlContext::make(*pixelFormat, shared);
    if (!context) {
        QOZ_LOG("Error: %s", platform::lastGlFailure());
        // Contexts can share objects only if their pixel formats are compatible, so the
        // differences help to explain the failure.
        QozCglPixelFormat_logDiff(&shared->pixelFormat(), pixelFormat.get());
    }
    return context;
}

} // namespace

QozWindowOpenGl QozWindowOpenGl_make(bool depthBuffer, QozWindowInitCallback init,
                                     QozWindowUpdateBackingCallback updateBacking, QozWindowResizeCallback resize,
                                     QozWindowDrawCallback draw, void *drawContext)
{
    QozApp_init();
    // Asked after `QozApp_init`, which has to have had its chance to make the application.
    auto context = platform::hasApplication() ? makeWindowContext(depthBuffer) : nullptr;
    if (!context)
        return nullptr;

    std::unique_ptr<QozWindowOpenGLInternal> window;
    QozApp_executeOnMainThread([&] {
        window = std::make_unique<QozWindowOpenGLInternal>(
            std::move(context), QozWindowOpenGLView::Client{init, updateBacking, resize, draw, drawContext});
        // A window that failed to open is destroyed here, still on the main thread, as its
        // destructor closes it.
        if (!window->open())
            window.reset();
    });
    // Ownership passes from the unique pointer to the heap, which is given the destructor to run.
    return window ? registered(window.release(), "window", QozWindowOpenGl_destroy) : nullptr;
}

void QozWindowOpenGl_enableTriggers(QozWindowOpenGl window, void (*showedWindow)(QozWindowReference),
                                    void (*requestedFrame)(QozReal))
{
    // Capturing by reference works because the call waits, so the arguments outlive the work.
    QozApp_executeOnMainThread([&] { window->enableTriggers(showedWindow, requestedFrame); });
}

void QozWindowOpenGl_disableTriggers(QozWindowOpenGl window)
{
    QozApp_executeOnMainThread([&] { window->disableTriggers(); });
}

void QozWindowOpenGl_redraw(QozWindowOpenGl window)
{
    // Only sets a flag and wakes a waiting refresh, so neither the main thread nor a frame is
    // waited for.
    window->glView().scheduleRedraw();
}

void QozWindowOpenGl_setProperties(QozWindowOpenGl window, QozList_QozWindowProperty properties)
{
    QozApp_executeOnMainThread([&] { window->setProperties(properties); });
}

void QozWindowOpenGl_executeWithWindowContext(QozWindowOpenGl window, const std::function<void(QozGlContext)> &work)
{
    // Waits for its turn on the draw queue, so `work` never overlaps a client callback.
    window->glView().executeWithWindowContext(work);
}

void QozWindowOpenGl_setAspectRatio(QozWindowOpenGl window, uint32_t width, uint32_t height)
{
    // The work may run after this function has returned, so it holds its own reference to the
    // window and copies of the numbers.
    platform::postToMainThread(
        [held = Retained{window}, width, height] { held->setAspectRatioToWidth(width, height); });
}

void QozWindowOpenGl_unlockAspectRatio(QozWindowOpenGl window)
{
    platform::postToMainThread([held = Retained{window}] { held->unlockAspectRatio(); });
}

void QozWindowOpenGl_close(QozWindowOpenGl window)
{
    QozApp_executeOnMainThread([&] { window->close(); });
}

void QozWindowOpenGl_destroy(void *window)
{
    // The last reference may be dropped on another thread, but the window has to be closed and
    // deleted on the main one.
    QozApp_executeOnMainThread([&] { delete static_cast<QozWindowOpenGl>(window); });
}
