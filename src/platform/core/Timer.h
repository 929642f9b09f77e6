// The monotonic clock, delayed work and repeating timers.
#pragma once

#include "platform/core/Work.h"

#include <chrono>
#include <memory>

namespace qoz::platform {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Runs `work` in the background once `delay` has passed.
void runAfter(Seconds delay, Work work);

/// Calls a handler in the background at a fixed rate. Calls never overlap; those that are missed are skipped.
class Timer {
public:
    explicit Timer(Work handler);
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    ~Timer();

    /// Replaces any earlier schedule.
    void start(Seconds delay, Seconds interval);

    /// Once this returns, the handler is not running on any other thread and is not called again.
    void cancel();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace qoz::platform
