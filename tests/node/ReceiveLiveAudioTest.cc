// The live-audio class against the virtual desktop's sound server, whose microphone delivers buffers even in silence.

#include "harness/Harness.h"
#include "node/Lone.h"

#include <atomic>
#include <thread>

using namespace qoz;
using namespace qoz::node;
using namespace qoz::test;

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
