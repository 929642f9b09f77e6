/*
 * Keeps one record of the pointer's position and buttons for the whole process and answers polls
 * from it. While the use count is above zero, a monitor feeds events to follow, which updates the
 * record under a mutex. A poll copies the record under the same mutex, then interprets the copy
 * for a window, button and modifiers.
 */
#include "library/window/QozMouseStatus.h"

#include "library/app/QozApp.h"
#include "library/window/MouseButtons.h"
#include "library/window/MouseCoordinates.h"
#include "library/window/QozScreenCommon.h"
#include "library/window/QozWindowOpenGLInternal.h"
#include "platform/core/Immortal.h"
#include "platform/ui/Application.h"
#include "platform/ui/Pointer.h"

using namespace qoz;
using platform::PointerEvent;

namespace {

struct Status {
    platform::Point position;
    std::array<bool, 3> isDown{}; ///< By `PointerEvent::Button`.
};

struct Shared {
    // Main thread.
    int useCount = 0;
    std::optional<platform::PointerMonitor> monitor;
    std::optional<platform::OutsideMoves> outsideMoves;

    std::mutex mutex;
    Status status;
};

Shared &shared()
{
    static Immortal<Shared> instance;
    return *instance;
}

Status currentStatus()
{
    std::lock_guard lock{shared().mutex};
    return shared().status;
}

void follow(const PointerEvent &event)
{
    // Moves, drags and scrolls change only the position; a button changes only with its own press
    // or release.
    std::lock_guard lock{shared().mutex};
    shared().status.position = event.position;
    if (event.kind == PointerEvent::Press || event.kind == PointerEvent::Release)
        shared().status.isDown[event.button] = event.kind == PointerEvent::Press;
}

} // namespace

void QozMouseStatus_use()
{
    QozApp_init();
    QozApp_executeOnMainThread([] {
        // The count rises even when there is no application, so that each disuse has a use to
        // balance it.
        if (shared().useCount++ > 0 || !platform::hasApplication())
            return;
        shared().monitor.emplace(follow);
        shared().outsideMoves.emplace();
        std::lock_guard lock{shared().mutex};
        // Gives polls a position before the first event, and clears buttons left over from an
        // earlier period of use.
        shared().status = {platform::pointerPosition()};
    });
}

void QozMouseStatus_disuse()
{
    QozApp_executeOnMainThread([] {
        if (--shared().useCount == 0) {
            shared().monitor.reset();
            shared().outsideMoves.reset();
        }
    });
}

bool QozMouse_getStatus(QozPoint2d *position, QozBoolean *isPressed, QozMouseButton button, QozWindowReference window,
                        QozModifierKey modifierKey)
{
    if (!platform::isApplicationActive())
        return false;

    const Status status = currentStatus();
    if (window) {
        const Location location = locateInWindow(window, status.position);
        *position = location.position;
        const bool isWithin = location.isInside && (window->isKey() || window->glView().placement().isFullScreen);
        // Press inside and drag out: the previous answer is true, so the buttons are still
        // consulted until the release makes it false. A press that begins outside then stops here,
        // and the answer stays false.
        if (!isWithin && !*isPressed)
            return true;
    } else {
        *position = QozPoint2d_make(status.position.x, status.position.y);
    }

    *isPressed =
        std::ranges::any_of(std::array{PointerEvent::Left, PointerEvent::Other, PointerEvent::Right}, [&](auto held) {
            // The modifiers are those held at the moment of the poll, not at the press.
            return status.isDown[held] && matchesButton(held, platform::currentModifiers(), button, modifierKey);
        });
    return true;
}

void QozMouse_GetScreenDimensions(int64_t *width, int64_t *height)
{
    const Retained screen{QozScreen_getActive()};
    *width = screen->width;
    *height = screen->height;
}
