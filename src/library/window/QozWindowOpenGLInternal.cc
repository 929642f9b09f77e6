/*
 * Runs a GL window on the main thread: its geometry, full screen, menus, recording and reports to
 * the client. Changes of geometry come in through `didChange`, which first follows a new scale,
 * then compares the placement stored in the view with the present one, and either reshapes the
 * surface or just stores the move. `open` attaches the view before it shows the window. Drawing is
 * left to the view, which the display refresh drives once triggers are enabled.
 */
#include "library/window/QozWindowOpenGLInternal.h"

#include "library/app/QozApp.h"
#include "library/window/MouseCoordinates.h"
#include "library/window/Recording.h"
#include "platform/core/MainLoop.h"

using namespace qoz;
using platform::Rect;
using platform::Size;

QOZ_MODULE_DETAILS(QozWindowOpenGLInternal, R"({
    "title" : "QozWindowOpenGLInternal",
    "dependencies" : [ "AppKit.framework", "QozApp", "QozCglPixelFormat", "QozDisplayRefresh", "QozGLContext",
    "QozScreenCommon", "QozWindow", "QozWindowDrag", "QozWindowProperty", "QozWindowRecorder", "QozWindowReference",
    "QozList_QozWindowProperty", "OpenGL.framework" ] })");

QozWindowOpenGLInternal::QozWindowOpenGLInternal(std::unique_ptr<platform::GlContext> context,
                                                 const QozWindowOpenGLView::Client &client)
    : _glView{std::move(context), client}
{
    setTitle(takeString(QozApp_getName()));
}

QozWindowOpenGLInternal::~QozWindowOpenGLInternal()
{
    // Comes first, so that closing neither reports the window nor asks for frames.
    disableTriggers();
    close();
}

bool QozWindowOpenGLInternal::open()
{
    // Set before attaching, which hands this scale to the client's init callback. `locate` reads
    // it too.
    _backingScaleFactorCached = scale();
    if (!_glView.attach(surfaceId(), _backingScaleFactorCached))
        return false;

    constexpr Size size{1024, 768};
    const Rect screen = platform::activeScreen().frame;
    // Puts the window in the bottom left corner, with y running downwards: on a screen 1080 high
    // whose origin is 0, the top is at 1080 - 768 = 312.
    show({{screen.origin.x, screen.bottom() - size.height}, size});
    // Showing the window may have counted as a resize by the user.
    _userResizedWindow = false;
    return true;
}

void QozWindowOpenGLInternal::enableTriggers(void (*showedWindow)(QozWindowReference), void (*requestedFrame)(QozReal))
{
    _showedWindow = showedWindow;
    reportShown();
    QozDisplayRefresh_enableTriggers(_displayRefresh, requestedFrame, QozWindowOpenGLView_draw);
}

void QozWindowOpenGLInternal::disableTriggers()
{
    _showedWindow = nullptr;
    QozDisplayRefresh_disableTriggers(_displayRefresh);
}

void QozWindowOpenGLInternal::reportShown()
{
    if (_showedWindow)
        _showedWindow(QozWindowReference_make(this));
}

// The flag for restoring is tested and cleared only once full screen has ended, and it is cleared
// before the rectangle is set, so the nested call runs on to the comparison below.
void QozWindowOpenGLInternal::didChange(bool needsDrawing)
{
    // Setting the rectangle comes back here.
    if (!isFullScreen() && std::exchange(_restoresContentRect, false) && contentRect() != _contentRectWhenWindowed)
        return setContentRect(_contentRectWhenWindowed);
    // Has to precede `locate`, which uses the cached scale. It may also resize the window and so
    // store a newer placement, which is why `before` is read afterwards.
    followScale(_glView.placement());

    const Placement before = _glView.placement(), now = locate(before.viewport);
    if (!now.isFullScreen)
        _contentRectWhenWindowed = now.content;
    const bool isResized = now.content.size != before.content.size;
    // Any of these can change the viewport, which only `reshape` chooses anew. A mere move keeps
    // the old one.
    if (isResized || now.scale != before.scale || now.isFullScreen != before.isFullScreen) {
        reshape();
    } else {
        _glView.setPlacement(now);
        if (needsDrawing)
            _glView.draw();
    }

    // `before` is a copy, so it still holds the old rectangle after the view was updated. A move
    // is reported as well, but only a change of size counts as resizing by the user.
    if (now.content != before.content && !_programmaticallyResizingWindow) {
        _userResizedWindow |= isResized;
        reportShown();
    }
}

/// On a screen of another scale, the content keeps its size in the unit that the size was last given in.
void QozWindowOpenGLInternal::followScale(const Placement &before)
{
    const auto newScale = static_cast<float>(scale());
    // Stores the new scale and compares the old one in a single step.
    if (std::exchange(_backingScaleFactorCached, newScale) == newScale)
        return;
    _glView.updateBacking(newScale);
    applyCursor();

    // The new size may push the window back onto the other screen, and it must not go to and fro for ever.
    if (before.content.size == Size{} || before.isFullScreen || isFullScreen() || _isFollowingScale)
        return;
    // With pixels kept, going from scale 1 to 2 gives the factor 0.5: 800 points become 400, still
    // 800 pixels. Otherwise the size in points stays.
    const double factor = _maintainsPixelSizeWhenBackingChanges ? before.scale / newScale : 1;
    const auto side = [&](double length) { return std::min(length * factor, longestSide()); };
    _isFollowingScale = true;
    setContentRect({contentRect().origin, {side(before.content.size.width), side(before.content.size.height)}});
    _isFollowingScale = false;
}

Placement QozWindowOpenGLInternal::locate(Viewport viewport) const
{
    return {.content = contentRect(),
            .screen = screen().frame,
            .desktopHeight = platform::screens().front().frame.size.height,
            .scale = _backingScaleFactorCached,
            .isFullScreen = isFullScreen(),
            .viewport = viewport};
}

Viewport QozWindowOpenGLInternal::chooseViewport(Size surface) const
{
    // A window that can't be resized keeps its windowed size in pixels: 800 × 600 points at scale
    // 2 give a viewport of 1600 × 1200.
    if (isFullScreen() && !isResizable()) {
        const auto [width, height] = _contentRectWhenWindowed.size;
        return centerViewport(surface, {width * scale(), height * scale()});
    }
    if (isFullScreen() && aspectRatio() != Size{})
        return letterbox(surface, aspectRatio());
    return centerViewport(surface, surface);
}

void QozWindowOpenGLInternal::reshape()
{
    if (!isOpen())
        return;
    // The surface is fitted inside the callback, so that it changes on the draw queue between two
    // frames and the viewport is chosen from its new size.
    _glView.reshape([this] { return locate(chooseViewport(fitSurface())); });
    _glView.draw();
}

void QozWindowOpenGLInternal::setFullScreen(bool isWanted, const std::optional<platform::Screen> &onScreen)
{
    if (isWanted == isFullScreen())
        return;
    if (!isWanted)
        return leaveFullScreen();
    // Noted before the switch, since `chooseViewport` may need the windowed size as soon as the
    // window is full screen.
    _contentRectWhenWindowed = contentRect();
    _restoresContentRect = true;
    enterFullScreen(onScreen.value_or(screen()));
}

void QozWindowOpenGLInternal::didPressEscape()
{
    setFullScreen(false);
}

void QozWindowOpenGLInternal::didBecomeMain()
{
    const platform::MenuItem record{
        .title = "Start Recording",
        .shortcut = "Ctrl+Alt+E",
        .action = [this] { toggleRecording(); },
        .currentTitle = [this] { return _recording ? "Stop Recording…" : "Start Recording"; }};
    const platform::MenuItem fullScreen{"Full Screen", "Ctrl+F", [this] { setFullScreen(!isFullScreen()); }};
    // The previous menu is kept for `didResignMain` to put back.
    _oldMenu = QozApp_setMenuItems({{"File", {record}}, {"View", {fullScreen}}});
}

void QozWindowOpenGLInternal::didResignMain()
{
    QozApp_setMenu(std::exchange(_oldMenu, {}));
}

void QozWindowOpenGLInternal::toggleRecording()
{
    // A second owner, because `finishRecording` empties the member while the posted prompt still
    // needs the recording.
    if (const std::shared_ptr<Recording> recording = _recording) {
        finishRecording();
        // Not from here, since the window and its menus may be destroyed while the panel is open.
        platform::postToMainThread([recording] { recording->promptToSaveMovie(); });
    } else if ((_recording = Recording::start(_glView))) {
        // A recording that is still running then has a window that is still open.
        atWindowsFini([this, started = _recording] {
            // Skipped for a recording that has already stopped, whose window may be gone by then;
            // `started` is owned by the callback itself.
            if (started->isRunning())
                finishRecording();
            started->promptToSaveMovie();
        });
    }
}

void QozWindowOpenGLInternal::finishRecording()
{
    // `_recording` must not be null here. It is emptied before the recording is finished.
    std::exchange(_recording, {})->finish();
    setFullScreen(false);
}

void QozWindowOpenGLInternal::willClose()
{
    // Completes the recording without a prompt; the callback registered in `toggleRecording`
    // offers it when the application ends.
    if (_recording)
        std::exchange(_recording, {})->finishForLater();
}

bool QozWindowOpenGLInternal::didDragFiles(const platform::FileDrag &drag)
{
    return _drags.fire(drag, locateInWindow(this, drag.position).position);
}
