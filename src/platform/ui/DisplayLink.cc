/*
 * Calls a function at a steady period on a thread of its own, until the destructor signals that
 * thread and joins it.
 */
#include "platform/ui/DisplayLink.h"

#include "platform/core/Process.h"
#include "platform/ui/Screens.h"

namespace qoz::platform {

Clock::duration refreshPeriod()
{
    const std::vector<Screen> all = screens();
    const double rate = !all.empty() && all.front().refreshRate >= 1 ? all.front().refreshRate : 60;
    return std::chrono::round<Clock::duration>(Seconds{1 / rate});
}

DisplayLink::DisplayLink(Clock::duration period, std::function<void(Clock::time_point)> refresh)
    : _thread{[this, period, refresh = std::move(refresh)] {
          nameThisThread("display link");
          Clock::time_point due = Clock::now();
          do {
              // Moves on by whole periods only: with a period of 10, due at 100 and woken at 127,
              // it reports 120 and next aims for 130.
              due += (Clock::now() - due) / period * period;
              refresh(due);
              due += period;
          } while (!_stop.waitFor(due - Clock::now()));
      }}
{}

DisplayLink::~DisplayLink()
{
    _stop.signal();
    _thread.join();
}

} // namespace qoz::platform
