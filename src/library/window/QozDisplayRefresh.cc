/*
 * Runs a display link while triggers are enabled and passes each of its ticks to two function
 * pointers. Enabling drops the old link, stores the pointers and starts a new link, in one block
 * on the main thread. The link then reads those fields from its own thread without a lock.
 */
#include "library/window/QozDisplayRefresh.h"

#include "base/QozLog.h"
#include "library/app/MainThread.h"
#include "platform/ui/DisplayLink.h"

#include <optional>
#include <system_error>

using namespace qoz;
using platform::Clock;

QOZ_MODULE_DETAILS(QozDisplayRefresh, R"({
    "title" : "QozDisplayRefresh", "dependencies" : [ "ApplicationServices.framework", "CoreVideo.framework" ] })");

/// The functions change only while there is no link, and the link only on the main thread.
struct QozDisplayRefreshInternal {
    void *context;
    void (*requestedFrameTrigger)(QozReal);
    void (*requestedFrameCallback)(void *);
    // Kept when the link goes, so pauses count: with a first tick at 10 s, one at 25 s reports 15,
    // even after a pause.
    std::optional<Clock::time_point> firstRequestTime;
    // Declared last and so destroyed first, while the fields that a tick reads still exist.
    std::optional<platform::DisplayLink> displayLink;
};

namespace {

void startDisplayLink(QozDisplayRefresh refresh)
{
    const std::chrono::nanoseconds period = platform::refreshPeriod();
    try {
        refresh->displayLink.emplace(period, std::bind_front(QozDisplayRefresh_displayLinkCallback, refresh));
    } catch (const std::system_error &) {
        // The link stays empty, so nothing calls the stored functions until triggers are enabled
        // again.
        QOZ_LOG("Failed to create CVDisplayLink.");
        return;
    }

    if (QozIsDebugEnabled()) {
        // Nanoseconds per second: a period of 16666667 is logged as 60 Hz (1000000000/16666667).
        constexpr int timeScale = std::nano::den;
        const long long timeValue = period.count();
        QOZ_LOG("Refresh: %g Hz (%d/%lld)", static_cast<double>(timeScale) / timeValue, timeScale, timeValue);
        // The window system does not tell how long a frame takes to reach the screen.
        QOZ_LOG("Latency: unknown");
    }
}

} // namespace

QozDisplayRefresh QozDisplayRefresh_make(void *context)
{
    return registered(new QozDisplayRefreshInternal{context}, "displayRefresh");
}

void QozDisplayRefresh_enableTriggers(QozDisplayRefresh refresh, void (*requestedFrameTrigger)(QozReal),
                                      void (*requestedFrameCallback)(void *))
{
    QozApp_executeOnMainThread([&] {
        // Must come first: it waits for a tick under way, which may still be reading the two
        // pointers.
        refresh->displayLink.reset();
        refresh->requestedFrameTrigger = requestedFrameTrigger;
        refresh->requestedFrameCallback = requestedFrameCallback;
        startDisplayLink(refresh);
    });
}

void QozDisplayRefresh_disableTriggers(QozDisplayRefresh refresh)
{
    QozApp_executeOnMainThread([&] { refresh->displayLink.reset(); });
}

void QozDisplayRefresh_displayLinkCallback(QozDisplayRefresh refresh, Clock::time_point time)
{
    if (!refresh->firstRequestTime)
        refresh->firstRequestTime = time;
    if (refresh->requestedFrameTrigger)
        refresh->requestedFrameTrigger(platform::Seconds{time - *refresh->firstRequestTime}.count());
    if (refresh->requestedFrameCallback)
        refresh->requestedFrameCallback(refresh->context);
}
