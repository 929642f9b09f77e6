#include "platform/ui/Pointer.h"

#include "platform/ui/Application.h"
#include "platform/ui/PointerOutside.h"
#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace qoz::platform {
namespace {

uint64_t flagsOf(bool shift, bool control, bool alt, bool super)
{
    return shift * ShiftFlag | control * ControlFlag | alt * AltFlag | super * SuperFlag;
}

uint64_t modifiersOf(Qt::KeyboardModifiers keys)
{
    return flagsOf(keys & Qt::ShiftModifier, keys & Qt::ControlModifier, keys & Qt::AltModifier,
                   keys & Qt::MetaModifier);
}

/// From the window system's bits.
uint64_t modifiersOf(uint16_t keys)
{
    return flagsOf(keys & XCB_MOD_MASK_SHIFT, keys & XCB_MOD_MASK_CONTROL, keys & XCB_MOD_MASK_1,
                   keys & XCB_MOD_MASK_4);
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
    Watcher() : QObject{qGuiApp}
    {
        qGuiApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Watcher::follow);
        _ending.setSingleShot(true);
        _ending.callOnTimeout([this] {
            if (!isFollowing())
                _outside.reset();
        });
    }

    std::vector<std::weak_ptr<PointerMonitor::Handler>> handlers;

    void changeOutsideNeeds(int change)
    {
        _outsideNeeds += change;
        follow();
    }

private:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWindowType() || !event->isSinglePointEvent())
            return false;
        if (const auto translated =
                translate(*static_cast<QWindow *>(receiver), *static_cast<QSinglePointEvent *>(event)))
            show(*translated);
        return false;
    }

    void show(const PointerEvent &event)
    {
        _time = event.time;
        for (const auto &entry : std::vector{handlers}) // A handler may add monitors, or destroy them.
            if (const auto handler = entry.lock())
                (*handler)(event);
    }

    bool isFollowing() const { return _outsideNeeds > 0 && isApplicationActive(); }

    void follow()
    {
        if (isFollowing() && !_outside) {
            // The way that the pointer went while nobody followed it is no movement here.
            _position = pointerPosition();
            _outside = std::make_unique<PointerOutside>([this](const auto &sample) { moveOutside(sample); });
        } else if (!isFollowing() && _outside) {
            // Not at once, since a monitor may end the need while it is shown a move from outside.
            _ending.start();
        }
    }

    /// As the window that has the keyboard would take it, if it is one of the application's.
    void moveOutside(const PointerOutside::Sample &sample)
    {
        // Not where the pointer was already, as when a device's wheel turns; nor while a menu is open, since the
        // toolkit then follows the pointer everywhere itself.
        if (sample.position == _position || QApplication::activePopupWidget())
            return;
        const QWindow *key = QGuiApplication::focusWindow();
        const PointerEvent event{.kind = PointerEvent::Move,
                                 .button = buttonOf({}),
                                 .position = sample.position,
                                 .delta = moveTo(sample.position),
                                 .modifiers = modifiersOf(sample.keys),
                                 .time = sample.time,
                                 .window = key ? windowOf(*key) : nullptr};
        if (isFollowing() && event.window)
            show(event);
    }

    /// Returns the points from the last place seen.
    Point moveTo(Point position)
    {
        const Point delta{position.x - _position.x, position.y - _position.y};
        _position = position;
        return delta;
    }

    std::optional<PointerEvent> translate(const QWindow &window, const QSinglePointEvent &source)
    {
        PointerEvent event{.button = buttonOf(source.button()),
                           .position = fromToolkit(source.globalPosition()),
                           .modifiers = modifiersOf(source.modifiers()),
                           .time = std::chrono::milliseconds{source.timestamp()},
                           .window = windowOf(window)};
        switch (source.type()) {
        case QEvent::Enter:
            if (!isFollowing()) { // The way that the pointer has come over other applications is no movement here.
                _position = event.position;
                return std::nullopt;
            }
            // From outside, where it was followed. The toolkit leaves out the move if it saw the pointer here last, and
            // tells of neither keys nor time with the entry.
            _entry = event.position;
            event.kind = PointerEvent::Move;
            event.modifiers = modifiersOf(QGuiApplication::keyboardModifiers());
            event.time = _time;
            event.delta = moveTo(event.position);
            return event;
        case QEvent::MouseMove:
            if (std::exchange(_entry, std::nullopt) == event.position)
                return std::nullopt;
            event.kind = source.buttons() ? PointerEvent::Drag : PointerEvent::Move;
            event.button = buttonOf(source.buttons());
            event.delta = moveTo(event.position);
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
    Seconds _time{};             ///< Of the latest event shown.
    std::optional<Point> _entry; ///< Where the pointer came in from outside, until the next move.
    int _outsideNeeds = 0;
    std::unique_ptr<PointerOutside> _outside; ///< While the pointer is followed outside the windows.
    QTimer _ending;
};

Watcher &watcher()
{
    static auto *const instance = new Watcher;
    return *instance;
}

} // namespace

PointerMonitor::PointerMonitor(Handler handler) : _handler{std::make_shared<Handler>(std::move(handler))}
{
    std::erase_if(watcher().handlers, [](const auto &entry) { return entry.expired(); });
    watcher().handlers.push_back(_handler);
}

OutsideMoves::OutsideMoves()
{
    watcher().changeOutsideNeeds(1);
}

OutsideMoves::~OutsideMoves()
{
    watcher().changeOutsideNeeds(-1);
}

Point pointerPosition()
{
    return fromToolkit(QCursor::pos());
}

uint64_t currentModifiers()
{
    xcb_connection_t *connection = displayConnection();
    const auto reply = owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootWindow()), nullptr));
    return modifiersOf(reply ? reply->mask : 0);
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
