// The window behind a `QozWindowOpenGl`: its menus, its geometry, and what it tells its client. Main thread.
#pragma once

#include "library/window/QozDisplayRefresh.h"
#include "library/window/QozWindowDrag.h"
#include "library/window/QozWindowOpenGLView.h"

namespace qoz {
class Recording;
}

class QozWindowOpenGLInternal final : public qoz::platform::SurfaceWindow {
public:
    QozWindowOpenGLInternal(std::unique_ptr<qoz::platform::GlContext> context,
                            const QozWindowOpenGLView::Client &client);
    ~QozWindowOpenGLInternal() override;

    /// Shows the window. Logs why if it returns false.
    [[nodiscard]] bool open();

    // Any thread.
    QozWindowOpenGLView &glView() { return _glView; }
    QozWindowDrag &drags() { return _drags; }

    void enableTriggers(void (*showedWindow)(QozWindowReference), void (*requestedFrame)(QozReal));
    void disableTriggers();

    void setProperties(QozList_QozWindowProperty properties);
    void setAspectRatioToWidth(uint32_t width, uint32_t height);
    void unlockAspectRatio();

private:
    void didChange(bool needsDrawing) override;
    void didBecomeMain() override;
    void didResignMain() override;
    void didPressEscape() override;
    void willClose() override;
    bool didDragFiles(const qoz::platform::FileDrag &drag) override;

    void followScale(const qoz::Placement &before);
    qoz::Placement locate(qoz::Viewport viewport) const;
    qoz::Viewport chooseViewport(qoz::platform::Size surface) const;
    void reshape();
    void reportShown();

    void setFullScreen(bool isWanted, const std::optional<qoz::platform::Screen> &onScreen = {});
    void toggleRecording();
    void finishRecording();

    void apply(const QozWindowProperty &property);
    void applyFullScreen(const QozWindowProperty &property);
    void applySize(const QozWindowProperty &property);
    void applyAspectRatio(double ratio);
    void applyCursor();
    double pointsPerUnit(QozCoordinateUnit unit) const;
    void setWindowedRect(qoz::platform::Rect content);

    QozWindowOpenGLView _glView;
    const qoz::Retained<QozDisplayRefresh> _displayRefresh{QozDisplayRefresh_make(&_glView)};
    void (*_showedWindow)(QozWindowReference) = nullptr;
    QozWindowDrag _drags;
    qoz::platform::MenuBar _oldMenu;
    std::shared_ptr<qoz::Recording> _recording; ///< Null unless one is running.

    qoz::platform::Rect _contentRectWhenWindowed;
    /// Whether to go there on leaving full screen. A window manager that made the switch knows the way back itself.
    bool _restoresContentRect = false;
    float _backingScaleFactorCached = 0;
    QozCursor _cursor = QozCursor_Pointer;
    bool _userResizedWindow = false;
    bool _programmaticallyResizingWindow = false;
    bool _maintainsPixelSizeWhenBackingChanges = false;
    bool _isFollowingScale = false;
};
