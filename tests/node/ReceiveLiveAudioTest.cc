// The live-audio class against the virtual desktop's sound server, whose microphone delivers buffers even in silence.

#include "harness/Harness.h"
#include "node/Lone.h"

#include <atomic>
#include <filesystem>
#include <thread>

using namespace qoz;
using namespace qoz::node;
using namespace qoz::test;
using testing::HasSubstr;

namespace {

using ReceiveLiveAudioNode = LeakChecked;

std::atomic<int> buffers;

void receive(QozList_QozAudioSamples)
{
    ++buffers;
}

bool hears()
{
    const int before = buffers;
    return eventually([&] { return buffers > before; });
}

/// Whether no buffer arrives in a time in which some thirty are delivered.
bool isDeaf()
{
    const int before = buffers;
    std::this_thread::sleep_for(300ms);
    return buffers == before;
}

} // namespace

TEST_F(ReceiveLiveAudioNode, ListensOnlyWhileItsTriggersRunWhicheverDeviceItIsGiven)
{
    Lone<ReceiveLiveAudio> node;
    node.setTrigger(2, receive);
    node.set(1, R"({"id":-1})");
    node.perform(&NodeClass::init);
    EXPECT_TRUE(isDeaf());
    node.perform(&NodeClass::triggerStart);
    EXPECT_TRUE(hears());

    // As while the composition is paused: the device changes, but nothing may be fired until the triggers start.
    node.perform(&NodeClass::triggerStop);
    node.set(1, R"({"id":-1,"name":"Mic"})");
    node.perform(&NodeClass::triggerUpdate);
    EXPECT_TRUE(isDeaf());
    node.perform(&NodeClass::triggerStart);
    EXPECT_TRUE(hears());

    node.set(1, R"({"id":-1})");
    node.perform(&NodeClass::triggerUpdate);
    EXPECT_TRUE(hears());
    node.perform(&NodeClass::triggerStop);
    EXPECT_TRUE(isDeaf());
}

TEST_F(ReceiveLiveAudioNode, ASuspendedDeviceHoldsUpNoChoiceAndComesBackWhenChosenAgain)
{
    Lone<ReceiveLiveAudio> node;
    node.setTrigger(2, receive);
    node.set(1, R"({"id":-1})");
    node.perform(&NodeClass::init);
    node.perform(&NodeClass::triggerStart);
    ASSERT_TRUE(hears());

    // Closing the stream waits for a buffer that a suspended device never delivers.
    ASSERT_EQ(std::system("pactl suspend-sink feed 1 && pactl suspend-source mic 1"), 0);
    const auto choose = [&](const char *device) {
        node.set(1, device);
        const auto start = std::chrono::steady_clock::now();
        node.perform(&NodeClass::triggerUpdate);
        return std::chrono::steady_clock::now() - start;
    };
    const auto threads = [] {
        return size_t(std::ranges::distance(std::filesystem::directory_iterator{"/proc/self/task"}));
    };
    size_t liveBlocks = 0, liveThreads = 0;
    const std::string log = logOf([&] {
        for (int round = 0; round < 4; ++round) {
            EXPECT_LT(choose(round % 2 ? R"({"id":-1})" : R"({"id":-1,"name":"ic"})"), 6s) << round;
            EXPECT_TRUE(isDeaf());
            if (round == 0)
                std::tie(liveBlocks, liveThreads) = std::pair{QozHeap_getLiveCount(), threads()};
        }
        EXPECT_EQ(QozHeap_getLiveCount(), liveBlocks);
        EXPECT_LE(threads(), liveThreads);
    });
    EXPECT_THAT(log, HasSubstr("Failed to close the audio device (Mic) :: It doesn't respond."));
    EXPECT_EQ(std::ranges::distance(std::views::split(log, std::string_view{"It is still closing."})) - 1, 4) << log;

    ASSERT_EQ(std::system("pactl suspend-source mic 0 && pactl suspend-sink feed 0"), 0);
    EXPECT_TRUE(eventually([&] {
        choose(R"({"id":-1})");
        return !isDeaf();
    }));
}
