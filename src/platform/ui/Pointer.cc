#include "platform/ui/Pointer.h"

#include "platform/ui/Toolkit.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <optional>

namespace qoz::platform {
namespace {

uint64_t flagsOf(bool shift, bool control, bool alt, bool super)
{
    return shift * ShiftFlag | control * ControlFlag | alt * AltFlag | super * SuperFlag;
}

PointerEvent::Button buttonOf(Qt::MouseButtons buttons)
{
    return buttons & Qt::LeftButton    ? PointerEvent::Left
           : buttons & Qt::RightButton ? PointerEvent::Right
                                       : PointerEvent::Other;
}

Point notchesOf(const QWheelEvent &event)
{
    // The toolkit turns the wheel sideways while Alt is down.
    const QPoint angle = event.modifiers() & Qt::AltModifier ? event.angleDelta().transposed() : event.angleDelta();
    constexpr double notch = QWheelEvent::DefaultDeltasPerStep;
    return {angle.x() / notch, angle.y() / notch};
}

/// Sees each event once, on its way into a window and before any widget does.
class Watcher : public QObject {
public:
    Watcher() : QObject{qGuiApp} { qGuiApp->installEventFilter(this); }

    std::vector<std::weak_ptr<PointerMonitor::Handler>> handlers;

private:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWindowType() || !event->isSinglePointEvent())
            return false;
        if (const auto translated =
                translate(*static_cast<QWindow *>(receiver), *static_cast<QSinglePointEvent *>(event)))
            for (const auto &entry : std::vector{handlers}) // A handler may add monitors, or destroy them.
                if (const auto handler = entry.lock())
                    (*handler)(*translated);
        return false;
    }

    std::optional<PointerEvent> translate(const QWindow &window, const QSinglePointEvent &source)
    {
        const Qt::KeyboardModifiers keys = source.modifiers();
        PointerEvent event{.button = buttonOf(source.button()),
                           .position = fromToolkit(source.globalPosition()),
                           .modifiers = flagsOf(keys & Qt::ShiftModifier, keys & Qt::ControlModifier,
                                                keys & Qt::AltModifier, keys & Qt::MetaModifier),
                           .time = std::chrono::milliseconds{source.timestamp()},
                           .window = windowOf(window)};
        switch (source.type()) {
        case QEvent::Enter: // The way that the pointer has come over other applications is no movement here.
            _position = event.position;
            return std::nullopt;
        case QEvent::MouseMove:
            event.kind = source.buttons() ? PointerEvent::Drag : PointerEvent::Move;
            event.button = buttonOf(source.buttons());
            event.delta = {event.position.x - _position.x, event.position.y - _position.y};
            _position = event.position;
            return event;
        case QEvent::MouseButtonPress:
            event.kind = PointerEvent::Press;
            return event;
        case QEvent::MouseButtonRelease:
            event.kind = PointerEvent::Release;
            return event;
        case QEvent::Wheel:
            event.kind = PointerEvent::Scroll;
            event.delta = notchesOf(static_cast<const QWheelEvent &>(source));
            return event;
        default:
            return std::nullopt;
        }
    }

    Point _position = pointerPosition();
};

} // namespace

PointerMonitor::PointerMonitor(Handler handler) : _handler{std::make_shared<Handler>(std::move(handler))}
{
    static auto *const watcher = new Watcher;
    std::erase_if(watcher->handlers, [](const auto &entry) { return entry.expired(); });
    watcher->handlers.push_back(_handler);
}

Point pointerPosition()
{
    return fromToolkit(QCursor::pos());
}

uint64_t currentModifiers()
{
    xcb_connection_t *connection = displayConnection();
    const auto reply = owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootWindow()), nullptr));
    const int keys = reply ? reply->mask : 0;
    return flagsOf(keys & XCB_MOD_MASK_SHIFT, keys & XCB_MOD_MASK_CONTROL, keys & XCB_MOD_MASK_1,
                   keys & XCB_MOD_MASK_4);
}

Seconds doubleClickInterval()
{
    return std::chrono::milliseconds{QGuiApplication::styleHints()->mouseDoubleClickInterval()};
}

double doubleClickDistance()
{
    return QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

} // namespace qoz::platform
