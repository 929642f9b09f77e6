// A window of the application: a title, a menu bar, and below it the content. Main thread, unless noted.
#pragma once

#include "platform/core/Work.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screens.h"

#include <atomic>
#include <chrono>
#include <memory>

class QWidget;

namespace qoz::platform {

/// A change has taken effect, as far as the window manager allows it, by the time its function returns.
/// The window manager's request to close a window is a request to quit the application.
class Window {
public:
    static constexpr double smallestSide = 16;

    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    virtual ~Window();

    /// Shows the window in front, and makes it the main one.
    void show(Rect content);
    /// Hides it for good. Must precede the destruction of a window that was shown.
    void close();
    bool isOpen() const { return _isOpen; }

    void setTitle(const std::string &title);

    Rect contentRect() const;
    /// Not in full screen. No side may be longer than `longestSide`; one that is too short is lengthened.
    void setContentRect(Rect content);
    /// The content that would make the whole window, with its borders, title and menu bar, fill `frame`.
    Rect contentRectForFrame(Rect frame) const;
    /// The largest content that the screen has room for.
    Size largestContent() const;
    /// What the window system can hold, in points.
    double longestSide() const;

    // These bind the user only.
    bool isResizable() const { return _isResizable; }
    void setResizable(bool isResizable);
    /// Zero by zero is no lock.
    Size aspectRatio() const { return _aspectRatio; }
    void setAspectRatio(Size ratio);

    /// In full screen there is only the content. The window manager may switch as well.
    bool isFullScreen() const;
    void enterFullScreen(const Screen &screen);
    void leaveFullScreen();

    Screen screen() const;
    /// Pixels per point.
    double scale() const;

    /// Whether the window has the keyboard. Any thread.
    bool isKey() const { return _isKey; }
    /// Whether it is the window that had the keyboard last, panels aside. Any thread.
    bool isMain() const;

protected:
    Window();

    /// Its place, size, screen or scale may have changed, by anyone's doing; or part of it has lost its picture.
    virtual void didChange([[maybe_unused]] bool needsDrawing) {}
    virtual void didBecomeMain() = 0;
    virtual void didResignMain() = 0;
    virtual void didPressEscape() {}
    virtual void willClose() {}

    /// The parent of the content's widget.
    QWidget &frame() const;
    /// Sets the geometry of `content` to all that the menu bar leaves.
    void fit(QWidget &content) const;
    /// Has `didChange` called soon.
    void scheduleReport(bool needsDrawing);

private:
    class Frame;
    friend MenuBar exchangeMainMenu(MenuBar);

    void becomeMain();
    void resignMain();
    void change(const Work &request);
    void report();
    void requestContentRect(Rect content);
    void limitSize(Size content);
    void hintAspectRatio(Size ratio);
    void keepTitleBarOnScreen();
    int menuHeight() const;

    Size _aspectRatio;
    Size _hintedAspectRatio;
    bool _isResizable = true;
    bool _isOpen = false;
    bool _isChanging = false;
    std::chrono::steady_clock::time_point _placedBy; ///< Until then, a move is the window manager's placing.
    bool _needsDrawing = false;
    std::atomic<bool> _isKey = false;
    std::unique_ptr<Frame> _frame; ///< Last, since its events use the rest.
};

} // namespace qoz::platform
