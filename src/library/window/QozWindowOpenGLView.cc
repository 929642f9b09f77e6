#include "library/window/QozWindowOpenGLView.h"

#include "base/QozLog.h"
#include "library/window/QozWindowRecorder.h"
#include "platform/gl/OpenGl.h"

using namespace qoz;

QozWindowOpenGLView::QozWindowOpenGLView(std::unique_ptr<platform::GlContext> context, const Client &client)
    : _context{std::move(context)}, _client{client}
{}

bool QozWindowOpenGLView::attach(uintptr_t surface, float scale)
{
    if (!_context->attachToWindow(surface)) {
        QOZ_LOG("Error: OpenGL can't draw into a window on this display: %s", platform::lastGlFailure());
        return false;
    }
    executeWithWindowContext([&](QozGlContext context) { _client.initCallback(context, _client.drawContext, scale); });
    return true;
}

void QozWindowOpenGLView::updateBacking(float scale)
{
    executeWithWindowContext(
        [&](QozGlContext context) { _client.updateBackingCallback(context, _client.drawContext, scale); });
}

void QozWindowOpenGLView::reshape(const std::function<Placement()> &resize)
{
    _drawQueue.sync([&] {
        // Before the context is made current, which is when a driver looks at the size of its surface.
        const Placement placement = resize();
        setPlacement(placement);

        const platform::GlScope scope{_context.get()};
        const auto [x, y, width, height] = placement.viewport;
        glViewport(x, y, width, height);
        _client.resizeCallback(_context.get(), _client.drawContext, width, height);
    });
}

void QozWindowOpenGLView::setPlacement(const Placement &placement)
{
    std::lock_guard lock{_placementMutex};
    _placement = placement;
}

Placement QozWindowOpenGLView::placement() const
{
    std::lock_guard lock{_placementMutex};
    return _placement;
}

void QozWindowOpenGLView::scheduleRedraw()
{
    std::lock_guard lock{_requestMutex};
    _callerRequestedRedraw = true;
    _requested.notify_one();
}

void QozWindowOpenGLView::drawIfRequested()
{
    // The client is making this refresh's frame on another thread. Merely looking would find its request now in this
    // refresh and now in the next, and lose a frame each time that changed. A client that takes longer than this
    // stays one refresh behind, and is not waited for.
    constexpr std::chrono::milliseconds grace{4};
    {
        std::unique_lock lock{_requestMutex};
        if (_isAnimating)
            _requested.wait_for(lock, grace, [this] { return _callerRequestedRedraw; });
        _isAnimating = std::exchange(_callerRequestedRedraw, false);
        if (!_isAnimating)
            return;
    }
    draw();
}

void QozWindowOpenGLView::draw()
{
    executeWithWindowContext([this](QozGlContext context) {
        _client.drawCallback(context, _client.drawContext);
        if (_recorder)
            _recorder->captureImageOfContext(context);
        context->swapBuffers();
    });
}

void QozWindowOpenGLView::setRecorder(QozWindowRecorder *recorder)
{
    _drawQueue.sync([&] { _recorder = recorder; });
}

void QozWindowOpenGLView::executeWithWindowContext(const std::function<void(QozGlContext)> &work)
{
    _drawQueue.sync([&] {
        const platform::GlScope scope{_context.get()};
        work(_context.get());
    });
}

void QozWindowOpenGLView_draw(void *view)
{
    static_cast<QozWindowOpenGLView *>(view)->drawIfRequested();
}
