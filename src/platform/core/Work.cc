#include "platform/core/Work.h"

#include "platform/core/Immortal.h"
#include "platform/core/Process.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qoz::platform {
namespace {

constexpr std::chrono::seconds idleLifetime{10};

/// While work is waiting, exactly one thread is on its way to it. That thread summons the next before it starts
/// working, so blocked work never holds up the rest, and a burst of short work is done by a few threads.
class Pool {
public:
    void submit(Work work)
    {
        std::lock_guard lock{_mutex};
        _waiting.push_back(std::move(work));
        summon();
    }

private:
    struct Sleeper {
        std::condition_variable alarm;
        bool isSummoned = false;
    };

    void summon()
    {
        if (_waiting.empty() || _isThreadComing)
            return;
        if (_sleepers.empty()) {
            try {
                std::thread{&Pool::serve, this}.detach();
            } catch (const std::system_error &) {
                return; // Out of threads: the work waits for one that finishes.
            }
        } else {
            // The latest sleeper has the warmest cache, and leaves the earliest to retire.
            _sleepers.back()->isSummoned = true;
            _sleepers.back()->alarm.notify_one();
            _sleepers.pop_back();
        }
        _isThreadComing = true;
    }

    void serve()
    {
        nameThisThread("qoz.pool");
        std::unique_lock lock{_mutex};
        do {
            _isThreadComing = false;
            while (!_waiting.empty()) {
                Work work = std::move(_waiting.front());
                _waiting.pop_front();
                summon();
                lock.unlock();
                work();
                work = nullptr;
                lock.lock();
            }
        } while (sleep(lock));
    }

    /// False when nobody needed this thread for so long that it should end.
    bool sleep(std::unique_lock<std::mutex> &lock)
    {
        Sleeper sleeper;
        _sleepers.push_back(&sleeper);
        if (sleeper.alarm.wait_for(lock, idleLifetime, [&] { return sleeper.isSummoned; }))
            return true;
        std::erase(_sleepers, &sleeper);
        return false;
    }

    std::mutex _mutex;
    std::deque<Work> _waiting;
    std::vector<Sleeper *> _sleepers;
    bool _isThreadComing = false;
};

} // namespace

void runInBackground(Work work)
{
    static Immortal<Pool> pool;
    pool->submit(std::move(work));
}

} // namespace qoz::platform
