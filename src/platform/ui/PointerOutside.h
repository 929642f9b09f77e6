// The pointer where none of the application's windows is, of which the window system tells those windows only while a
// button is held. Not for other modules. Main thread.
#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/Geometry.h"

#include <QSocketNotifier>
#include <QTimer>
#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <optional>

namespace qoz::platform {

/// Sees the moves of the pointing devices, and looks where the pointer has got to at most once a turn of the main
/// loop. A program that moves the pointer itself moves no device, so that place is seen at the user's next move.
///
/// From a connection of its own, since what a client selects on a window replaces what it selected there before: the
/// toolkit's choices on the root window stay as they are, and closing the connection takes back all of this one's.
class PointerOutside {
public:
    struct Sample {
        Point position;
        uint16_t keys; ///< The modifier keys that are down, as the window system counts them.
        Seconds time;  ///< As the toolkit counts it.
    };
    using Handler = std::function<void(const Sample &)>;

    /// Calls `moved` where the pointer has moved to, if none of the application's windows is below it there and no
    /// button was down as it moved: with a button down, whoever it was pressed over follows it. Where the window system
    /// lacks the means, it never calls it.
    explicit PointerOutside(Handler moved);
    PointerOutside(const PointerOutside &) = delete;
    PointerOutside &operator=(const PointerOutside &) = delete;
    ~PointerOutside();

private:
    bool selectInput();
    /// Takes every event that has come, and returns whether a device has moved.
    bool takeEvents();
    void look();
    bool isOverOwnWindow(xcb_window_t child) const;

    const Handler _moved;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> _connection;
    uint8_t _extension = 0;
    uint32_t _buttons = 0; ///< Those that are down, by their numbers.
    // Of the latest move.
    bool _isDragging = false;
    Seconds _time{};
    QTimer _look;
    std::optional<QSocketNotifier> _notifier; ///< Last, since it reads from the connection.
};

} // namespace qoz::platform
