/*
 * Checks the counting of references to heap blocks with a `Probe` whose destructor raises a
 * counter. Each test gets a new, as yet unheld block from the fixture and either brings about its
 * destruction or marks it as never freed.
 */
#include "harness/Harness.h"

#include <thread>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

struct Probe {
    // Refers to a counter outside the block, so that it can be read after the block is gone.
    int &deaths;
    ~Probe() { ++deaths; }
};

struct Heap : LeakChecked {
    int deaths = 0;
    Probe *probe = registered(new Probe{deaths}, "probe");
    // Kept as a number, so that a test can ask about the block after its destruction.
    uintptr_t address = reinterpret_cast<uintptr_t>(probe);
};

} // namespace

TEST_F(Heap, TheLastOfManyThreadsDestroysOnce)
{
    {
        std::vector<std::jthread> threads;
        threads.reserve(8);
        // Declared after `threads`, so it lets go before they are joined, and the last holder can
        // be any of the threads.
        const Retained first{probe};
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([held = first] {
                for (int round = 0; round < 10000; ++round)
                    discard(held.get());
            });
    }
    EXPECT_EQ(deaths, 1);
}

TEST_F(Heap, MisuseIsLoggedAndHarmless)
{
    // Nothing holds the block yet, so there is nothing to release; the second call passes an
    // address that isn't a heap block.
    EXPECT_THAT(logOf([&] { QozRelease(probe); }), HasSubstr("Couldn't release"));
    EXPECT_THAT(logOf([&] { QozRetain(&deaths); }), HasSubstr("Couldn't retain"));
    EXPECT_THAT(logOf(QozHeap_report), HasSubstr("probe"));
    EXPECT_EQ(deaths, 0);
    discard(probe);
    EXPECT_EQ(logOf(QozHeap_report), "");
}

TEST_F(Heap, ABlockThatIsNeverFreedKeepsItsKind)
{
    discard(neverFreed(probe, "probe"));
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(QozHeap_resolve(address, deleteBlock<Probe>), probe);
    EXPECT_EQ(logOf(QozHeap_report), "");
}

TEST_F(Heap, ResolvesOnlyLiveBlocksOfTheKindAndLeasesThem)
{
    // The function that deletes a block stands for its kind, so the right address with another
    // kind's function finds nothing.
    EXPECT_EQ(QozHeap_resolve(address, deleteBlock<int>), nullptr);
    EXPECT_EQ(QozHeap_resolve(address + 1, deleteBlock<Probe>), nullptr);
    {
        const AddressLease lease;
        EXPECT_EQ(QozHeap_resolve(address, deleteBlock<Probe>), nullptr) << "Its maker hasn't handed it over yet.";
        Retained holder{probe};
        EXPECT_EQ(QozHeap_resolve(address, deleteBlock<Probe>), probe);
        // The last holder leaves, but the lease puts off the destruction until its own scope ends.
        holder.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(QozHeap_resolve(address, deleteBlock<Probe>), nullptr);
}
