#include "platform/core/MainLoop.h"

#include "platform/core/Immortal.h"
#include "platform/core/Semaphore.h"

#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

namespace qoz::platform {
namespace {

/// The main loop before there is an application: nothing but work and wake-ups arrive.
class PlainEventQueue final : public EventQueue {
public:
    void runTurn(bool wait) override
    {
        runMainThreadWork();
        while (wait && !_isWoken.exchange(false)) {
            _arrivals.wait();
            runMainThreadWork();
        }
    }

    void wake() override
    {
        _isWoken = true;
        _arrivals.signal();
    }

    void requestWork() override { _arrivals.signal(); }
    bool isModal() const override { return false; }

private:
    Semaphore _arrivals;
    std::atomic<bool> _isWoken = false;
};

struct Loop {
    PlainEventQueue plain;
    std::atomic<EventQueue *> events = &plain;
    std::mutex mutex;
    std::deque<Work> work;
};

Loop &loop()
{
    static Immortal<Loop> instance;
    return *instance;
}

Work takeWork()
{
    std::lock_guard lock{loop().mutex};
    if (loop().work.empty())
        return nullptr;
    Work work = std::move(loop().work.front());
    loop().work.pop_front();
    // Should this item open a dialog, the dialog's own loop must go on with the rest.
    if (!loop().work.empty())
        loop().events.load()->requestWork();
    return work;
}

} // namespace

bool isMainThread()
{
    static thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void postToMainThread(Work work)
{
    std::lock_guard lock{loop().mutex};
    loop().work.push_back(std::move(work));
    if (loop().work.size() == 1)
        loop().events.load()->requestWork();
}

void runOnMainThread(const Work &work)
{
    if (isMainThread())
        return work();
    Semaphore done;
    postToMainThread([&] {
        work();
        done.signal();
    });
    done.wait();
}

void installEventQueue(EventQueue &queue)
{
    std::lock_guard lock{loop().mutex};
    loop().events = &queue;
    queue.requestWork();
}

void runMainThreadWork()
{
    while (const Work work = takeWork())
        work();
}

void runMainLoopTurn(bool wait)
{
    loop().events.load()->runTurn(wait);
}

void wakeMainLoop()
{
    // The turn during which the application was made is still one of the plain loop.
    loop().plain.wake();
    if (EventQueue *events = loop().events; events != &loop().plain)
        events->wake();
}

bool isModalDialogOpen()
{
    return loop().events.load()->isModal();
}

} // namespace qoz::platform
