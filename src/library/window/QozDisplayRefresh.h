// Turns each refresh of the primary screen into a frame request, followed by a chance to draw.
#pragma once

#include "platform/core/Timer.h"
#include "type/QozReal.h"

extern "C" {

using QozDisplayRefresh = struct QozDisplayRefreshInternal *;

/// The last release disables it.
QozDisplayRefresh QozDisplayRefresh_make(void *context);

// Both wait for the main thread, and for a refresh that is under way; both may be repeated.

/// At each refresh, on a thread of its own, calls the trigger with the seconds since the first refresh that `refresh`
/// ever saw, and then the callback with the context. Either may be null; neither may wait for the main thread.
void QozDisplayRefresh_enableTriggers(QozDisplayRefresh refresh, void (*requestedFrameTrigger)(QozReal),
                                      void (*requestedFrameCallback)(void *context));
void QozDisplayRefresh_disableTriggers(QozDisplayRefresh refresh);

/// One refresh, which was due at `time`.
void QozDisplayRefresh_displayLinkCallback(QozDisplayRefresh refresh, qoz::platform::Clock::time_point time);
}
