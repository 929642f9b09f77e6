// The drawing side of a GL window: its context, its client's callbacks, and the queue on which the two meet.
#pragma once

#include "library/window/Placement.h"
#include "library/window/QozWindowOpenGl.h"
#include "platform/core/SerialQueue.h"

#include <condition_variable>
#include <mutex>

class QozWindowRecorder;

/// Any thread. Whatever uses the context waits for its turn on the draw queue.
class QozWindowOpenGLView {
public:
    struct Client {
        QozWindowInitCallback initCallback;
        QozWindowUpdateBackingCallback updateBackingCallback;
        QozWindowResizeCallback resizeCallback;
        QozWindowDrawCallback drawCallback;
        void *drawContext;
    };

    QozWindowOpenGLView(std::unique_ptr<qoz::platform::GlContext> context, const Client &client);

    /// Draws into that surface from now on, and initialises the client. Logs why if it returns false.
    [[nodiscard]] bool attach(uintptr_t surface, float scale);
    void updateBacking(float scale);

    /// Runs `resize`, which resizes the surface, between two frames, and takes on the viewport that it returns.
    void reshape(const std::function<qoz::Placement()> &resize);

    /// For a change that leaves the viewport as it is. Neither this nor `placement` waits for a frame.
    void setPlacement(const qoz::Placement &placement);
    qoz::Placement placement() const;

    void scheduleRedraw();
    /// Once for each refresh, right after the frame was asked for.
    void drawIfRequested();
    void draw();

    /// Hands each frame from now on to `recorder`, which may be null.
    void setRecorder(QozWindowRecorder *recorder);

    QozGlContext context() const { return _context.get(); }
    void executeWithWindowContext(const std::function<void(QozGlContext)> &work);

private:
    const std::unique_ptr<qoz::platform::GlContext> _context;
    const Client _client;
    qoz::platform::SerialQueue _drawQueue{"qoz.window.opengl.internal.draw"};
    QozWindowRecorder *_recorder = nullptr; ///< On the draw queue.

    std::mutex _requestMutex;
    std::condition_variable _requested;
    bool _callerRequestedRedraw = false;
    bool _isAnimating = false; ///< Whether the last refresh found a request.

    mutable std::mutex _placementMutex;
    qoz::Placement _placement;
};

/// `drawIfRequested`, as the display refresh calls it.
extern "C" void QozWindowOpenGLView_draw(void *view);
