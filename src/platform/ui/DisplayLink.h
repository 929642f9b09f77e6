// A thread that wakes once for each refresh of a screen.
#pragma once

#include "platform/core/Semaphore.h"
#include "platform/core/Timer.h"

#include <thread>

namespace qoz::platform {

/// The time from one refresh of the primary screen to the next; that of 60 Hz where it is unknown. Main thread.
Clock::duration refreshPeriod();

class DisplayLink {
public:
    /// Calls `refresh` at once and then once a period, with the time at which the call was due. Refreshes that are
    /// missed are skipped. Throws `std::system_error` if there is no thread to be had.
    DisplayLink(Clock::duration period, std::function<void(Clock::time_point)> refresh);

    /// Waits for a call that is under way.
    ~DisplayLink();

private:
    Semaphore _stop;
    std::thread _thread;
};

} // namespace qoz::platform
