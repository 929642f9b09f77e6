/*
 * Runs delayed work from one thread that sleeps by a sorted map of deadlines, and builds repeating
 * timers on that. Each firing of a timer arms the next. The handler, `start` and `cancel` take
 * turns on the timer's queue, which is how `cancel` comes to wait for a running handler.
 */
#include "platform/core/Timer.h"

#include "platform/core/Immortal.h"
#include "platform/core/Process.h"
#include "platform/core/SerialQueue.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace qoz::platform {
namespace {

/// One thread that sleeps until the earliest deadline and hands its work to the pool.
class Agenda {
public:
    Agenda() { std::thread{&Agenda::serve, this}.detach(); }

    void add(Clock::time_point deadline, Work work)
    {
        std::lock_guard lock{_mutex};
        // Only a new earliest deadline has to cut the sleep short.
        if (auto added = _entries.emplace(deadline, std::move(work)); added == _entries.begin())
            _changed.notify_one();
    }

private:
    [[noreturn]] void serve()
    {
        nameThisThread("qoz.timer");
        std::unique_lock lock{_mutex};
        // Whatever ends a wait, the map is looked at afresh, so a spurious wake does no harm.
        for (;;) {
            if (_entries.empty())
                _changed.wait(lock);
            else if (const auto deadline = _entries.begin()->first; deadline > Clock::now())
                _changed.wait_until(lock, deadline);
            else
                runInBackground(std::move(_entries.extract(_entries.begin()).mapped()));
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::multimap<Clock::time_point, Work> _entries;
};

void runAt(Clock::time_point deadline, Work work)
{
    static Immortal<Agenda> agenda;
    agenda->add(deadline, std::move(work));
}

Clock::duration toTicks(Seconds seconds)
{
    return std::chrono::duration_cast<Clock::duration>(seconds);
}

} // namespace

void runAfter(Seconds delay, Work work)
{
    runAt(Clock::now() + toTicks(delay), std::move(work));
}

struct Timer::State : std::enable_shared_from_this<State> {
    explicit State(Work handler) : handler{std::move(handler)} {}

    void arm(Clock::time_point deadline, Clock::duration interval, unsigned long armedSchedule)
    {
        runAt(deadline, [=, self = shared_from_this()] {
            self->queue.sync([&] {
                // Returning here also ends the old chain, as nothing arms it again.
                if (self->schedule != armedSchedule)
                    return;
                self->handler();
                // Keeps to the original grid: with a deadline of 100, an interval of 10 and the
                // time now 125, `missed` is 2 and the next deadline 130. If the handler has
                // cancelled its own timer, that deadline is armed all the same but finds its
                // schedule outdated.
                const auto missed = (Clock::now() - deadline) / interval;
                self->arm(deadline + (missed + 1) * interval, interval, armedSchedule);
            });
        });
    }

    const Work handler;
    SerialQueue queue{"qoz.timer"};
    unsigned long schedule = 0; ///< Counts starts and cancels, so that a deadline of an earlier schedule is ignored.
};

Timer::Timer(Work handler) : _state{std::make_shared<State>(std::move(handler))} {}

Timer::~Timer()
{
    cancel();
}

void Timer::start(Seconds delay, Seconds interval)
{
    _state->queue.sync([&] {
        // At least one tick, because `arm` divides by the interval.
        _state->arm(Clock::now() + toTicks(delay), std::max(toTicks(interval), Clock::duration{1}), ++_state->schedule);
    });
}

void Timer::cancel()
{
    _state->queue.sync([&] { ++_state->schedule; });
}

} // namespace qoz::platform
