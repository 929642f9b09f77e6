#include "platform/ui/Application.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Process.h"
#include "platform/ui/Toolkit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <poll.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace qoz::platform {
namespace {

std::atomic<int> modalScopes;
int screenNumber;

/// Keeps the toolkit from loading a GL integration and an event loop that it has no use for here.
/// Before `main`, since the environment cannot be changed safely once there are threads.
[[gnu::constructor]] void trimToolkit()
{
    setenv("QT_XCB_GL_INTEGRATION", "none", true);
    setenv("QT_NO_GLIB", "1", true);
}

bool canReachDisplay()
{
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    const bool isConnected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return isConnected;
}

class Application final : public QApplication, public EventQueue {
public:
    Application(int &count, char **arguments, Work quit) : QApplication{count, arguments}, requestQuit{std::move(quit)}
    {
        // The toolkit has adopted the user's locale, in which numbers may be written with commas.
        std::setlocale(LC_NUMERIC, "C");
        setQuitOnLastWindowClosed(false);
        connect(this, &QApplication::applicationStateChanged,
                [this](Qt::ApplicationState state) { isActive = state == Qt::ApplicationActive; });
    }

    void runTurn(bool wait) override
    {
        processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void wake() override { _dispatcher->wakeUp(); }
    void requestWork() override { postEvent(this, new QEvent{QEvent::User}); }
    bool isModal() const override { return modalScopes > 0; }

    void handleNewsUntil(const std::function<bool()> &isDone, int milliseconds)
    {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(milliseconds);
        const bool wasHeld = std::exchange(_isWorkHeld, true);
        while (!isDone() && patience.isActive())
            processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
        _isWorkHeld = wasHeld;
        requestWork();
    }

    const Work requestQuit;
    xcb_connection_t *const connection = nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::atomic<bool> isActive = false;

private:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Quit) {
            requestQuit();
            event->ignore();
        } else if (event->type() != QEvent::User) {
            return QApplication::event(event);
        } else if (!_isWorkHeld) {
            runMainThreadWork();
            // A loop that ran within the work may have used up a wake-up that was meant for this turn.
            wake();
        }
        return true;
    }

    QAbstractEventDispatcher *const _dispatcher = eventDispatcher();
    bool _isWorkHeld = false;
};

/// Never destroyed: other threads may wake the main loop until the process is gone.
std::atomic<Application *> application;

/// The toolkit would call `exit`, which unloads OpenGL under the threads that are drawing. Or it would never notice,
/// since a frame that is being sent at that moment may never return.
void endWithDisplay(void (*didLoseDisplay)())
{
    static void (*const notify)() = didLoseDisplay;
    static constexpr auto end = [] {
        static std::once_flag once;
        std::call_once(once, notify);
        std::_Exit(EXIT_FAILURE);
    };
    static constexpr auto endIfLost = [] {
        if (xcb_connection_has_error(displayConnection()))
            end();
    };
    // The toolkit warns just before its `exit`. By the time a handler of `atexit` runs, the destructors of whatever
    // was made after this point have already run under the other threads.
    static const QtMessageHandler toolkitHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (toolkitHandler)
                toolkitHandler(type, context, message);
            endIfLost();
        });
    std::atexit(endIfLost);
    std::thread{[] {
        nameThisThread("qoz.display");
        pollfd hangUp{xcb_get_file_descriptor(displayConnection()), POLLRDHUP};
        while (poll(&hangUp, 1, -1) < 0) {
        }
        end();
    }}.detach();
}

} // namespace

bool startApplication(const std::string &name, Work quit, void (*didLoseDisplay)())
{
    // Without a display the toolkit would abort.
    if (!canReachDisplay())
        return false;

    static char program[] = "composition-app", option[] = "-platform", platform[] = "xcb";
    static char *arguments[] = {program, option, platform, nullptr};
    static int count = 3;
    QApplication::setApplicationName(QString::fromStdString(name));
    QApplication::setDesktopSettingsAware(false); // A desktop's theme would bring a second toolkit along.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    application = new Application{count, arguments, std::move(quit)};
    installEventQueue(*application);
    endWithDisplay(didLoseDisplay);
    return true;
}

bool hasApplication()
{
    return application;
}

bool isApplicationActive()
{
    return application && application.load()->isActive;
}

void restoreArrowCursor()
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ModalScope::ModalScope()
{
    ++modalScopes;
}

ModalScope::~ModalScope()
{
    --modalScopes;
}

xcb_connection_t *displayConnection()
{
    return application.load()->connection;
}

xcb_window_t rootWindow()
{
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(displayConnection()));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    return screen.data->root;
}

void requestQuit()
{
    application.load()->requestQuit();
}

void handleNewsUntil(const std::function<bool()> &isDone, int milliseconds)
{
    application.load()->handleNewsUntil(isDone, milliseconds);
}

} // namespace qoz::platform
