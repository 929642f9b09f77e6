// The mouse, as the application's windows see it. Main thread, unless noted; all of it needs the application.
#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qoz::platform {

class Window;

/// The bits of a word of modifier flags.
enum ModifierFlag : uint64_t { ShiftFlag = 0x20000, ControlFlag = 0x40000, AltFlag = 0x80000, SuperFlag = 0x100000 };

struct PointerEvent {
    enum Kind { Move, Drag, Press, Release, Scroll };
    enum Button { Left, Other, Right };

    Kind kind;
    Button button; ///< Of a drag, press or release.
    Point position;
    /// Of a move or drag: points since the last one. Of a scroll: notches, leftwards and upwards.
    Point delta;
    uint64_t modifiers;
    Seconds time;         ///< From an arbitrary zero.
    const Window *window; ///< Null for panels and open menus.
};

/// Shows its handler every event, and takes none away. Monitors are called in the order they were made.
class PointerMonitor {
public:
    using Handler = std::function<void(const PointerEvent &)>;

    explicit PointerMonitor(Handler handler);

private:
    std::shared_ptr<Handler> _handler;
};

/// While one lives and one of the application's windows has the keyboard, monitors see the pointer move where none of
/// them is too, as moves of that window, at places outside it; but not with a button down, when the pointer belongs to
/// whatever it was pressed over. Once the last one has gone, they stop at the next turn of the main loop.
class OutsideMoves {
public:
    OutsideMoves();
    OutsideMoves(const OutsideMoves &) = delete;
    OutsideMoves &operator=(const OutsideMoves &) = delete;
    ~OutsideMoves();
};

Point pointerPosition();

/// The modifier keys that are down at this moment. Any thread.
uint64_t currentModifiers();

/// How soon after a click, and how near it in points, the next one must come to count with it.
Seconds doubleClickInterval();
double doubleClickDistance();

} // namespace qoz::platform
