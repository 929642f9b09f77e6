/*
 * Keeps a toolkit window, its menu bar and its content area in step with what the program asks for
 * and what the window manager does. Requests run inside change(), which holds back reports, waits
 * for the window manager's answers and then reports once. Events that arrive at other times go
 * through scheduleReport() and a timer, and end in the same report(). At most one window is the
 * main one, and it shows the shared main menu. Content rectangles exclude the menu bar, whereas
 * the frame's geometry includes it, so the menu's height is added or removed at each crossing,
 * except in full screen.
 */
#include "platform/ui/Window.h"

#include "platform/core/Immortal.h"
#include "platform/ui/MenuBarWidget.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/WindowManager.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace qoz::platform {
namespace {

constexpr char ownerProperty[] = "owner";

// Atomic because isMain() may be asked from any thread; it is written on the main thread.
std::atomic<Window *> mainWindow;

MenuBar &mainMenu()
{
    static Immortal<MenuBar> menus;
    return *menus;
}

// Fractions are cut off and short sides lengthened before the menu is added: 300.7 by 10 with a
// menu of 20 becomes 300 by 36.
QSize wholeSize(Size content, int menuHeight)
{
    const auto side = [](double length) { return static_cast<int>(std::max(length, Window::smallestSide)); };
    return {side(content.width), side(content.height) + menuHeight};
}

// Allows for rounding to whole points. At 16 to 9, 1281 by 720 is off by 9 and passes, since 16 is
// the limit; 1282 by 720 is off by 18 and does not.
bool conforms(Size size, Size ratio)
{
    return std::abs(size.width * ratio.height - size.height * ratio.width) <= std::max(ratio.width, ratio.height);
}

} // namespace

class Window::Frame : public QWidget {
public:
    explicit Frame(Window &owner) : _owner{owner}
    {
        // Closing a window would quit, so it is not offered. A window manager that offers it all the same is heard.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinMaxButtonsHint);
        // Creates the native window now, since windowHandle() is null before that and the next
        // lines need it.
        createWinId();
        windowHandle()->setProperty(ownerProperty, QVariant::fromValue<void *>(&owner));
        connect(windowHandle(), &QWindow::screenChanged, this, [&owner] { owner.scheduleReport(false); });
        // With no interval set, the timer fires as soon as the event loop gets to it, so a burst
        // of moves and resizes ends in one report.
        reporter.setSingleShot(true);
        reporter.callOnTimeout([&owner] { owner.report(); });
    }

    MenuBarWidget menuBar{this};
    QTimer reporter;

private:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            menuBar.setGeometry(0, 0, width(), menuBar.sizeHint().height());
            // If change() left the lock off because the requested size did not fit the ratio, the
            // next resize from outside puts it on.
            if (!_owner._isChanging)
                _owner.hintAspectRatio(_owner._aspectRatio);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::WindowStateChange:
            _owner.keepTitleBarOnScreen();
            _owner.scheduleReport(false);
            break;
        case QEvent::ActivationChange:
            // Losing the keyboard does not end being main; that takes another window becoming
            // main, or close().
            _owner._isKey = isActiveWindow();
            if (_owner._isKey && _owner._isOpen)
                _owner.becomeMain();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                _owner.didPressEscape();
            break;
        case QEvent::Close:
            // The window stays as it is; whether it goes is up to the quit request.
            event->ignore();
            requestQuit();
            return true;
        default:
            break;
        }
        return QWidget::event(event);
    }

    Window &_owner;
};

Window::Window() : _frame{std::make_unique<Frame>(*this)} {}

Window::~Window()
{
    // From here on windowOf() finds null for this window rather than an object under destruction.
    _frame->windowHandle()->setProperty(ownerProperty, {});
}

void Window::show(Rect content)
{
    // Set first, because the report at the end of change() is skipped for a window that is not
    // open.
    _isOpen = true;
    becomeMain();
    change([&] {
        requestContentRect(content);
        _frame->show();
        _frame->activateWindow();
        // Must follow requestContentRect(), which clears the deadline.
        _placedBy = std::chrono::steady_clock::now() + manager::patience;
        manager::awaitAnswers();
        keepTitleBarOnScreen();
    });
}

/// A window taller than its screen would have its title bar and menus out of the user's reach. A busy window manager
/// frames a new window after it has answered, and may place it again once framed.
void Window::keepTitleBarOnScreen()
{
    const int titleBar = _frame->windowHandle()->frameMargins().top();
    // Without a title bar the window is not framed yet, or has no window manager, and there is
    // nothing to rescue.
    if (std::chrono::steady_clock::now() > _placedBy || titleBar <= 0)
        return;
    // Placed by what lies inside the frame, which no window manager can take for the frame's own place.
    const int overhang = _frame->screen()->availableGeometry().top() + titleBar - _frame->geometry().top();
    // If the screen's room starts at 0, the title bar is 30 high and the inside begins at 10, the
    // window moves down by 20.
    if (overhang > 0)
        _frame->setGeometry(_frame->geometry().translated(0, overhang));
}

void Window::close()
{
    // Called while the window is still open and possibly main. A report that is still pending
    // afterwards does nothing, as _isOpen is false by then.
    willClose();
    _isOpen = false;
    resignMain();
    _frame->menuBar.setMenus({});
    _frame->hide();
    xcb_flush(displayConnection());
}

void Window::setTitle(const std::string &title)
{
    manager::setTitle(_frame->winId(), QString::fromStdString(title));
}

Rect Window::contentRect() const
{
    return fromToolkit(_frame->geometry().adjusted(0, isFullScreen() ? 0 : menuHeight(), 0, 0));
}

void Window::setContentRect(Rect content)
{
    change([&] { requestContentRect(content); });
}

// The borders go first, then the menu: a frame of 800 by 600 with a title bar of 30, no other
// borders and a menu of 20 leaves 800 by 550.
Rect Window::contentRectForFrame(Rect frame) const
{
    const QRect whole{toToolkit(frame.origin), wholeSize(frame.size, 0)};
    return fromToolkit(whole.marginsRemoved(_frame->windowHandle()->frameMargins()).adjusted(0, menuHeight(), 0, 0));
}

Size Window::largestContent() const
{
    return contentRectForFrame(fromToolkit(_frame->screen()->availableGeometry())).size;
}

// One bound serves both sides, so the menu is taken off the width as well. At a scale of 2 with a
// menu of 20 it is 8191 - 20 = 8171.
double Window::longestSide() const
{
    constexpr double pixels = 16383;
    return std::floor(pixels / scale()) - menuHeight();
}

void Window::setResizable(bool isResizable)
{
    _isResizable = isResizable;
    // In full screen the limits have to stay lifted; leaveFullScreen() applies the new setting.
    if (!isFullScreen())
        change([&] { limitSize(contentRect().size); });
}

void Window::setAspectRatio(Size ratio)
{
    // Does not resize the window. change() itself puts the hint on if the present size conforms.
    change([&] { _aspectRatio = ratio; });
}

bool Window::isFullScreen() const
{
    return _frame->isFullScreen();
}

void Window::enterFullScreen(const Screen &screen)
{
    change([&] {
        if (_frame->isMinimized()) {
            _frame->setWindowState(_frame->windowState() & ~Qt::WindowMinimized);
            manager::awaitAnswers();
        }
        // The window manager takes the screen that the window is on.
        if (screen.id != this->screen().id) {
            const auto &[origin, room] = screen.frame;
            // At most half the screen each way, and centred: content of 1200 by 400 goes to a 1920
            // by 1080 screen as 960 by 400, at 480, 340 from its corner.
            const Size size{std::min(contentRect().size.width, room.width / 2),
                            std::min(contentRect().size.height, room.height / 2)};
            requestContentRect(
                {{origin.x + (room.width - size.width) / 2, origin.y + (room.height - size.height) / 2}, size});
            manager::awaitAnswers();
        }
        // A window of fixed size could not grow to fill the screen.
        _frame->setMinimumSize(0, 0);
        _frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        _frame->menuBar.hide();
        _frame->setWindowState(_frame->windowState() | Qt::WindowFullScreen);
        manager::awaitAnswers();
        // For a display that has no window manager.
        if (_frame->geometry() != _frame->screen()->geometry())
            _frame->windowHandle()->setGeometry(_frame->screen()->geometry());
    });
}

void Window::leaveFullScreen()
{
    change([&] {
        _frame->setWindowState(_frame->windowState() & ~Qt::WindowFullScreen);
        manager::awaitAnswers();
        // Only after the answers does contentRect() give the restored size, which becomes the
        // fixed one if the window is not resizable. The menu bar returns with the report.
        limitSize(contentRect().size);
    });
}

Screen Window::screen() const
{
    return describe(*_frame->screen());
}

double Window::scale() const
{
    return _frame->windowHandle()->devicePixelRatio();
}

bool Window::isMain() const
{
    return mainWindow == this;
}

QWidget &Window::frame() const
{
    return *_frame;
}

void Window::fit(QWidget &content) const
{
    content.setGeometry(_frame->rect().adjusted(0, isFullScreen() ? 0 : menuHeight(), 0, 0));
}

void Window::scheduleReport(bool needsDrawing)
{
    // Remembered even if no report is started now, so that the next one passes it on.
    _needsDrawing |= needsDrawing;
    if (_isOpen && !_isChanging)
        _frame->reporter.start();
}

void Window::becomeMain()
{
    if (isMain())
        return;
    // The old main window hears of its loss before the new one hears of its gain.
    if (Window *previous = mainWindow)
        previous->resignMain();
    mainWindow = this;
    didBecomeMain();
}

void Window::resignMain()
{
    if (!isMain())
        return;
    // Cleared before the call, so isMain() is already false inside didResignMain().
    mainWindow = nullptr;
    didResignMain();
}

/// The stages that the window passes through on the way are not reported.
void Window::change(const Work &request)
{
    // `request` must not call change() itself: the inner call would clear this flag and report
    // halfway through the outer one.
    _isChanging = true;
    _frame->reporter.stop();
    hintAspectRatio({});
    request();
    manager::awaitAnswers();
    // With the hint, the window manager would overrule a size that was asked for in spite of the lock.
    if (_aspectRatio != Size{} && conforms(contentRect().size, _aspectRatio))
        hintAspectRatio(_aspectRatio);
    _isChanging = false;
    report();
}

void Window::report()
{
    if (!_isOpen)
        return;
    _frame->menuBar.setVisible(!isFullScreen());
    // The flag is reset before didChange() runs, so a drawing request made during that call is
    // kept for the next report.
    didChange(std::exchange(_needsDrawing, false));
}

// To be called inside change(), which lifts the aspect ratio hint and waits for the outcome.
void Window::requestContentRect(Rect content)
{
    _placedBy = {}; // What is asked for here is where the window belongs, title bar or not.
    if (_frame->isMaximized()) {
        _frame->setWindowState(_frame->windowState() & ~Qt::WindowMaximized);
        manager::awaitAnswers();
    }
    // Comes before the geometry, which the toolkit would otherwise clip to the old limits.
    limitSize(content.size);
    _frame->setGeometry(
        {toToolkit({content.origin.x, content.origin.y - menuHeight()}), wholeSize(content.size, menuHeight())});
}

void Window::limitSize(Size content)
{
    if (_isResizable) {
        _frame->setMinimumSize(wholeSize({}, menuHeight()));
        _frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        _frame->setFixedSize(wholeSize(content, menuHeight()));
    }
}

void Window::hintAspectRatio(Size ratio)
{
    // Asking the window manager again for the same hint is skipped, which makes this cheap enough
    // for each resize event.
    if (std::exchange(_hintedAspectRatio, ratio) == ratio)
        return;
    const auto term = [](double value) { return static_cast<int>(std::min(value, double{INT32_MAX})); };
    // The ratio has no unit, but the headroom is in pixels: a menu of 20 at a scale of 1.5 gives
    // 30.
    manager::setAspectRatio(_frame->winId(), {term(ratio.width), term(ratio.height)}, qRound(menuHeight() * scale()));
}

int Window::menuHeight() const
{
    return _frame->menuBar.sizeHint().height();
}

MenuBar exchangeMainMenu(MenuBar menus)
{
    // After the swap `menus` holds the former main menu, which is handed back. With no main
    // window, the new one is just stored.
    std::swap(mainMenu(), menus);
    if (const Window *window = mainWindow)
        window->_frame->menuBar.setMenus(mainMenu());
    return menus;
}

Window *windowOf(const QWindow &part)
{
    // Climbs to the outermost window, the one that carries the property. Where it was not set, the
    // empty value converts to null.
    return part.parent() ? windowOf(*part.parent())
                         : static_cast<Window *>(part.property(ownerProperty).value<void *>());
}

} // namespace qoz::platform
