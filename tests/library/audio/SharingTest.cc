// How users share a device: the pool that hands it out, and the set of their triggers.

#include "harness/Harness.h"
#include "library/app/QozTriggerSet.h"
#include "library/audio/QozKeyedPool.h"
#include "platform/core/Semaphore.h"

#include <atomic>
#include <thread>

using namespace qoz;
using namespace std::chrono_literals;

namespace {

// Declared ahead because the pool needs both functions and destroy needs the pool.
int *make(int key);
void destroy(void *block);

QozKeyedPool<int, int *> pool{make, destroy};
std::atomic<int> makeCount, liveCount;

int *make(int key)
{
    ++makeCount;
    if (key < 0)
        return nullptr;
    EXPECT_EQ(++liveCount, 1) << "A device can be opened only once at a time.";
    return registered(new int{key}, "key", destroy);
}

void destroy(void *block)
{
    const std::unique_ptr<int> key{static_cast<int *>(block)};
    // Lets other threads in while the object is dying but still known to the pool.
    std::this_thread::yield();
    // Must come before the removal: afterwards another thread may make a new object, and its
    // ++liveCount has to give 1.
    --liveCount;
    pool.removeSharedInstance(*key);
}

using KeyedPool = test::LeakChecked;

} // namespace

TEST_F(KeyedPool, MakesEachObjectOnceAndRemembersFailures)
{
    const int before = makeCount;
    {
        const Retained first{pool.getSharedInstance(1)};
        EXPECT_EQ(pool.getSharedInstance(1), first);
        EXPECT_EQ(pool.getSharedInstance(-1), nullptr);
        EXPECT_EQ(pool.getSharedInstance(-1), nullptr);
        // One call made the object and one failed; the repeated requests did not reach make.
        EXPECT_EQ(makeCount - before, 2);
    }
    // The first object died with its scope, so this leads to a third call of make.
    discard(pool.getSharedInstance(1));
    EXPECT_EQ(makeCount - before, 3);
}

TEST_F(KeyedPool, NeverHandsOutADyingObject)
{
    std::vector<std::jthread> users;
    users.reserve(3);
    for (int user = 0; user < 3; ++user)
        users.emplace_back([] {
            // Each round gives its object back, so a last release can coincide with another
            // thread's request.
            for (int i = 0; i < 2000; ++i) {
                const AddressLease lease;
                int *object = pool.getSharedInstance(1);
                ASSERT_GT(QozRetain(object), 0);
                EXPECT_EQ(*object, 1);
                QozRelease(object);
            }
        });
}

TEST(TriggerSet, CallsEachFunctionOnce)
{
    QozTriggerSet<int *> triggers;
    const auto addOne = [](int *sum) { *sum += 1; };
    const auto addTen = [](int *sum) { *sum += 10; };
    int sum = 0;
    triggers.removeTrigger(addOne);
    for (int twice = 0; twice < 2; ++twice) {
        triggers.addTrigger(addOne);
        triggers.addTrigger(addTen);
    }
    triggers.fire(&sum);
    triggers.removeTrigger(addTen);
    triggers.fire(&sum);
    // Adding twice registers once: the first firing adds 1 + 10 and the second adds 1, which makes
    // 12.
    EXPECT_EQ(sum, 12);
    EXPECT_EQ(triggers.size(), 1);
}

TEST(TriggerSet, RemovingWaitsForAFiringToEnd)
{
    struct Progress {
        platform::Semaphore hasBegun;
        std::atomic<bool> hasEnded;
    } progress;
    const auto slow = [](Progress *p) {
        p->hasBegun.signal();
        std::this_thread::sleep_for(50ms);
        p->hasEnded = true;
    };
    QozTriggerSet<Progress *> triggers;
    triggers.addTrigger(slow);
    const std::jthread producer{[&] { triggers.fire(&progress); }};
    // Makes sure the firing is under way, so that the removal has something to wait for.
    progress.hasBegun.wait();
    triggers.removeTrigger(slow);
    EXPECT_TRUE(progress.hasEnded);
}
