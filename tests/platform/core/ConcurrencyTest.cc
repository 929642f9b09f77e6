/*
 * Checks the pool, serial queue, timer and main loop by order and by timing. Semaphores and groups
 * hold work at known points, so most results don't hang on thread speed. Waits that could hang
 * have generous limits where the primitive offers one, and short sleeps serve only to show that
 * nothing happens.
 */
#include "harness/Harness.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Semaphore.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/Timer.h"

#include <atomic>
#include <numeric>
#include <thread>

using namespace qoz::platform;
using namespace qoz::test;

TEST(Pool, DoesNotStarveWhileWorkBlocks)
{
    constexpr int blockedCount = 200;
    Semaphore gate;
    Group all;
    for (int i = 0; i < blockedCount; ++i) {
        all.enter();
        runInBackground([&] {
            gate.wait();
            all.leave();
        });
    }
    all.enter();
    // This work is queued behind 200 blocked items and alone can free them, so a pool with a
    // fixed, smaller number of threads would hang here.
    runInBackground([&] {
        for (int i = 0; i < blockedCount; ++i)
            gate.signal();
        all.leave();
    });
    all.wait();
    // The 200 waits must have used up the 200 signals.
    EXPECT_FALSE(gate.tryWait());
}

TEST(SerialQueue, KeepsTheOrderOfBackgroundAndSynchronousWork)
{
    SerialQueue queue{"test"};
    std::vector<int> order, expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    for (int i : expected) {
        const auto note = [&order, i] { order.push_back(i); };
        // Every seventh item, from 0 on, runs synchronously and must still wait for the
        // asynchronous ones before it.
        i % 7 ? queue.async(note) : queue.sync(note);
    }
    // The inner `sync` is called from the queue itself and must run in place, as waiting its turn
    // would deadlock.
    EXPECT_EQ(queue.sync([&] { return queue.sync([&] { return order; }); }), expected);
}

TEST(SerialQueue, FinishesItsWorkAfterItIsDestroyed)
{
    Semaphore gate, done;
    {
        SerialQueue queue{"test"};
        queue.async([&] { gate.wait(); });
        queue.async([&] { done.signal(); });
    }
    // The queue object is already gone while its first item still blocks the second.
    gate.signal();
    EXPECT_TRUE(done.waitFor(20s));
}

TEST(Timer, RepeatsUntilRescheduledOrCancelled)
{
    std::atomic<int> calls = 0;
    Timer timer{[&] { ++calls; }};
    for (const auto &silence : {Work{[&] { timer.start(1h, 1h); }}, Work{[&] { timer.cancel(); }}}) {
        calls = 0;
        timer.start(0s, 1ms);
        ASSERT_TRUE(eventually([&] { return calls > 5; }));
        silence();
        calls = 0;
        std::this_thread::sleep_for(30ms);
        EXPECT_EQ(calls, 0);
    }
}

TEST(Timer, DelayedWorkIsNotHeldUpByALaterDeadline)
{
    Semaphore done;
    const auto start = Clock::now();
    // The far deadline is set first, so the nearer one must cut short a wait already under way.
    runAfter(1h, [] {});
    runAfter(30ms, [&] { done.signal(); });
    ASSERT_TRUE(done.waitFor(20s));
    EXPECT_GE(Clock::now() - start, 30ms);
}

TEST(MainLoop, RunsWorkInOrderAndRemembersAWakeUp)
{
    std::string order;
    postToMainThread([&] { order += 'a'; });
    runOnMainThread([&] {
        EXPECT_TRUE(isMainThread());
        postToMainThread([&] { order += 'c'; });
        // Already on the main thread, this runs at once, so b comes before c, which waits for the
        // loop's next turn.
        runOnMainThread([&] { order += 'b'; });
        wakeMainLoop();
        runMainLoopTurn(true);
    });
    EXPECT_FALSE(isMainThread());
    EXPECT_EQ(order, "abc");
}
