/*
 * Turns pointer events into calls to a listener's triggers. Each start function wraps its trigger
 * in a handler with a Filter, and the handler is added as a monitor on the main thread; the filter
 * then decides whether an event counts and where it happened. Clicks take a longer path: a release
 * stores its count, and after the double-click interval a background block reports it if that
 * count still stands. Starts add up, so one listener can attend to several kinds of event until
 * stopping drops all its monitors.
 */
#include "library/window/QozMouse.h"

#include "library/app/QozApp.h"
#include "library/window/MouseButtons.h"
#include "library/window/MouseCoordinates.h"
#include "library/window/QozMouseStatus.h"
#include "library/window/QozWindowOpenGLInternal.h"
#include "platform/ui/Application.h"

#include <cmath>

using namespace qoz;
using platform::PointerEvent;

QOZ_MODULE_DETAILS(QozMouse, R"({
    "title" : "QozMouse",
    "dependencies" : [ "QozApp", "QozBoolean", "QozModifierKey", "QozMouseButton", "QozPoint2d", "QozWindowReference",
    "QozWindowOpenGLInternal", "AppKit.framework" ] })");

struct QozMouseInternal {
    // Has to run before the members go, because clicks still waiting hold a plain pointer to this
    // object and use its queue, group and count.
    ~QozMouseInternal() { QozMouse_stopListening(this); }

    // Main thread.
    std::vector<platform::PointerMonitor> monitors;
    // One serves all handlers of the listener, however many of them ask for it.
    std::optional<platform::OutsideMoves> outsideMoves;
    // Resolves one click at a time, so the click triggers of one listener do not overlap.
    platform::SerialQueue clickQueue{"qoz.mouse.click"};
    platform::Group clickGroup;      ///< The clicks that wait to be resolved.
    std::atomic<int> clickCount = 0; ///< That of the latest release.
};

namespace {

/// What a listener was asked to attend to.
struct Filter {
    Filter(QozWindowReference window, QozModifierKey modifierKey, QozMouseButton button = QozMouseButton_Any)
        : window{window}, modifierKey{modifierKey}, button{button}
    {}

    bool matches(const PointerEvent &event, PointerEvent::Kind kind) const
    {
        return event.kind == kind && matchesButton(event.button, event.modifiers, button, modifierKey);
    }

    // Without a window this is false, so the callers need no check of their own.
    bool isInFullScreen() const { return window.get() && window->isFullScreen(); }
    bool isForWindow(const PointerEvent &event) const { return !window.get() || event.window == window.get(); }

    /// Nothing for an event of another window, or for one outside the content unless `anywhere`.
    std::optional<QozPoint2d> positionOf(const PointerEvent &event, bool anywhere) const
    {
        // A full-screen window also accepts events that belong to other windows, and they are then
        // located in its own coordinates.
        if (!isForWindow(event) && !isInFullScreen())
            return std::nullopt;
        // Without a window the position stays in desktop points. The search for a surface under
        // the pointer is made only if its result matters, that is, when anywhere is false.
        const Location location = window.get()
                                      ? locateInWindow(window, event.position)
                                      : Location{QozPoint2d_make(event.position.x, event.position.y),
                                                 anywhere || platform::SurfaceWindow::isSurfaceAt(event.position)};
        return anywhere || location.isInside ? std::optional{location.position} : std::nullopt;
    }

    Retained<QozWindowReference> window;
    QozModifierKey modifierKey;
    QozMouseButton button;
};

bool isNegligible(platform::Point delta, double limit)
{
    // Both axes must be below the limit: with 0.0001, a movement of (0.00005, 0.2) still counts.
    return std::abs(delta.x) < limit && std::abs(delta.y) < limit;
}

void listen(QozMouse listener, const platform::PointerMonitor::Handler &handler)
{
    // Without an application nothing is added and the handler never runs. Each call appends a
    // monitor, even for a kind that the listener already follows. The block captures by reference,
    // which relies on the call returning only after the block has run.
    QozApp_init();
    if (platform::hasApplication())
        QozApp_executeOnMainThread([&] { listener->monitors.emplace_back(handler); });
}

/// A listener that follows the pointer with a window hears of it beyond the window's edges too. After `listen`.
void followOutside(QozMouse listener, QozWindowReference window)
{
    if (window && platform::hasApplication())
        QozApp_executeOnMainThread([&] {
            if (!listener->outsideMoves)
                listener->outsideMoves.emplace();
        });
}

void listenForPositions(QozMouse listener, PointerEvent::Kind kind, const Filter &filter, bool anywhere,
                        const QozMouseCallback &report)
{
    // Captures by value, since the handler outlives the arguments. The position is worked out only
    // for events that pass the filter.
    listen(listener, [=](const PointerEvent &event) {
        if (const auto position = filter.matches(event, kind) ? filter.positionOf(event, anywhere) : std::nullopt)
            report(*position);
    });
}

void fireInitialEvent(QozWindowReference window, const QozMouseCallback &movedTo)
{
    QozPoint2d position;
    // Starting from false makes the poll return early when the pointer is outside the window, but
    // only after it has written the position, so that position is still reported. While another
    // application is active the poll fails and nothing is reported.
    QozBoolean isPressed = false;
    // The poll needs a user of the status. If this is the first one, the position is seeded from
    // where the pointer is now, so no event has to arrive in between.
    QozMouseStatus_use();
    if (QozMouse_getStatus(&position, &isPressed, QozMouseButton_Any, window, QozModifierKey_Any))
        movedTo(position);
    QozMouseStatus_disuse();
}

/// Reports the click unless a later release has changed the count by the time the row must be over.
void resolveClickLater(QozMouse listener, int count, QozMouseTrigger trigger, std::optional<QozPoint2d> position)
{
    // Entered before the block is scheduled, so that stopping cannot slip past a click that is
    // still waiting.
    listener->clickGroup.enter();
    platform::runAfter(platform::doubleClickInterval(), [=] {
        // For a double click the releases store 1 and then 2. The first block expects 1, finds 2
        // and stays silent; the second finds 2, resets it to 0 and calls its trigger. The count is
        // claimed before the position is looked at, so a click outside the content is used up
        // without a report.
        listener->clickQueue.sync([&] {
            if (int expected = count; listener->clickCount.compare_exchange_strong(expected, 0) && position)
                trigger(*position);
        });
        // The last use of the listener: after this, a waiting stop may return and the object may
        // be destroyed.
        listener->clickGroup.leave();
    });
}

} // namespace

QozMouse QozMouse_make()
{
    return registered(new QozMouseInternal, "mouseListener");
}

void QozMouse_startListeningForScrolls(QozMouse listener, QozMouseTrigger scrolled, QozWindowReference window,
                                       QozModifierKey modifierKey)
{
    QozMouse_startListeningForScrollsWithCallback(listener, scrolled, window, modifierKey);
}

void QozMouse_startListeningForScrollsWithCallback(QozMouse listener, const QozMouseCallback &scrolled,
                                                   QozWindowReference window, QozModifierKey modifierKey)
{
    listen(listener, [scrolled, filter = Filter{window, modifierKey}](const PointerEvent &event) {
        // Goes by the event's window alone: the pointer's position is not examined, and full
        // screen makes no exception here. Of the two axes only x changes sign.
        if (filter.matches(event, PointerEvent::Scroll) && filter.isForWindow(event)
            && !isNegligible(event.delta, 0.00001))
            scrolled(QozPoint2d_make(-event.delta.x, event.delta.y));
    });
}

void QozMouse_startListeningForMoves(QozMouse listener, QozMouseTrigger movedTo, QozWindowReference window,
                                     QozModifierKey modifierKey)
{
    QozMouse_startListeningForMovesWithCallback(listener, movedTo, window, modifierKey);
}

void QozMouse_startListeningForMovesWithCallback(QozMouse listener, const QozMouseCallback &movedTo,
                                                 QozWindowReference window, QozModifierKey modifierKey)
{
    // Movement with a button held arrives as a drag, so both kinds are followed. An event has one
    // kind, so it is reported once.
    for (PointerEvent::Kind kind : {PointerEvent::Move, PointerEvent::Drag})
        listenForPositions(listener, kind, {window, modifierKey}, true, movedTo);
    followOutside(listener, window);
    if (window && (modifierKey == QozModifierKey_Any || modifierKey == QozModifierKey_None))
        fireInitialEvent(window, movedTo);
}

void QozMouse_startListeningForDeltas(QozMouse listener, QozMouseTrigger movedBy, QozWindowReference window,
                                      QozModifierKey modifierKey)
{
    // The plain window pointer stays valid because the filter beside it retains the same window.
    listen(listener, [movedBy, window, filter = Filter{window, modifierKey}](const PointerEvent &event) {
        const bool isMovement = filter.matches(event, PointerEvent::Move) || filter.matches(event, PointerEvent::Drag);
        // The position serves only as a test here. Normally any place will do for the window's own
        // events; in full screen the pointer must be inside the content.
        if (!isMovement || isNegligible(event.delta, 0.0001) || !filter.positionOf(event, !filter.isInFullScreen()))
            return;
        const auto [dx, dy] = event.delta;
        movedBy(window ? QozMouse_convertDeltaToQozCoordinates(window, dx, dy) : QozPoint2d_make(dx, dy));
    });
    followOutside(listener, window);
}

void QozMouse_startListeningForDrags(QozMouse listener, QozMouseTrigger dragMovedTo, QozMouseButton button,
                                     QozWindowReference window, QozModifierKey modifierKey)
{
    QozMouse_startListeningForDragsWithCallback(listener, dragMovedTo, button, window, modifierKey, true);
}

void QozMouse_startListeningForDragsWithCallback(QozMouse listener, const QozMouseCallback &dragMovedTo,
                                                 QozMouseButton button, QozWindowReference window,
                                                 QozModifierKey modifierKey, bool fireRegardlessOfPosition)
{
    listenForPositions(listener, PointerEvent::Drag, {window, modifierKey, button}, fireRegardlessOfPosition,
                       dragMovedTo);
}

void QozMouse_startListeningForPresses(QozMouse listener, QozMouseTrigger pressed, QozMouseButton button,
                                       QozWindowReference window, QozModifierKey modifierKey)
{
    QozMouse_startListeningForPressesWithCallback(listener, pressed, button, window, modifierKey);
}

void QozMouse_startListeningForPressesWithCallback(QozMouse listener, const QozMouseCallback &pressed,
                                                   QozMouseButton button, QozWindowReference window,
                                                   QozModifierKey modifierKey)
{
    listenForPositions(listener, PointerEvent::Press, {window, modifierKey, button}, false, pressed);
}

void QozMouse_startListeningForReleases(QozMouse listener, QozMouseTrigger released, QozMouseButton button,
                                        QozWindowReference window, QozModifierKey modifierKey,
                                        bool fireRegardlessOfPosition)
{
    QozMouse_startListeningForReleasesWithCallback(listener, released, button, window, modifierKey,
                                                   fireRegardlessOfPosition);
}

void QozMouse_startListeningForReleasesWithCallback(QozMouse listener, const QozMouseCallback &released,
                                                    QozMouseButton button, QozWindowReference window,
                                                    QozModifierKey modifierKey, bool fireRegardlessOfPosition)
{
    listenForPositions(listener, PointerEvent::Release, {window, modifierKey, button}, fireRegardlessOfPosition,
                       released);
}

void QozMouse_startListeningForClicks(QozMouse listener, QozMouseTrigger singleClicked, QozMouseTrigger doubleClicked,
                                      QozMouseTrigger tripleClicked, QozMouseButton button, QozWindowReference window,
                                      QozModifierKey modifierKey)
{
    // Indexed by count minus one: a double click, count 2, takes triggers[1].
    const std::array triggers{singleClicked, doubleClicked, tripleClicked};
    const Filter filter{window, modifierKey, button};
    listener->clickCount = 0;
    listen(listener, [listener, triggers, filter, clicks = ClickCounter{}](const PointerEvent &event) mutable {
        // Noted before the filter, so the counter sees presses of any button, window or modifiers;
        // only releases are filtered. The handler is mutable because it owns this counter.
        if (event.kind == PointerEvent::Press)
            clicks.notePress(event);
        if (!filter.matches(event, PointerEvent::Release))
            return;
        const int count = clicks.count();
        // Stored even when no trigger exists for it. A third release therefore silences the
        // waiting double click although tripleClicked is null, and a count of 4 silences a waiting
        // triple click.
        listener->clickCount = count;
        if (count <= std::ssize(triggers) && triggers[count - 1])
            resolveClickLater(listener, count, triggers[count - 1], filter.positionOf(event, false));
    });
}

void QozMouse_stopListening(QozMouse listener)
{
    // The monitors go first, so no new click can join the group while it is waited for.
    QozApp_executeOnMainThread([&] {
        listener->monitors.clear();
        listener->outsideMoves.reset();
    });
    // This wait includes a click trigger that is running, so such a trigger must not stop its own
    // listener. When stopping happens on the main thread, the trigger must not wait for that
    // thread either.
    listener->clickGroup.wait();
}
