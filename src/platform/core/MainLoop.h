// The main thread's queue of work, and the loop that serves it.
#pragma once

#include "platform/core/Work.h"

namespace qoz::platform {

bool isMainThread();

/// Queues `work` for the main thread, also when called there.
void postToMainThread(Work work);

/// Runs `work` on the main thread (at once, when called there) and returns when it is done.
void runOnMainThread(const Work &work);

/// The application's event queue, which takes over from the plain loop once there is an application.
class EventQueue {
public:
    /// Handles the pending events; if `wait` is set and there are none, first waits for one or for `wake`.
    virtual void runTurn(bool wait) = 0;
    /// Ends the turn that is waiting, or else the next one. Any thread.
    virtual void wake() = 0;
    /// Arranges for `runMainThreadWork` to be called on the main thread, also under a modal dialog. Any thread.
    virtual void requestWork() = 0;
    /// Any thread.
    virtual bool isModal() const = 0;

protected:
    ~EventQueue() = default;
};

/// Hands the main loop to `queue` for the rest of the process. Main thread.
void installEventQueue(EventQueue &queue);

/// Runs what is queued for the main thread. Main thread; the work itself may call it again.
void runMainThreadWork();

/// One turn of the main loop. With `wait`, a turn of the plain loop lasts until `wakeMainLoop`. Main thread.
void runMainLoopTurn(bool wait);

/// Ends the turn that is waiting, or else the next one. Any thread.
void wakeMainLoop();

/// Whether the user is being asked something in a modal dialog. Any thread.
bool isModalDialogOpen();

} // namespace qoz::platform
