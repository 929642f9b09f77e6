// An instance with its contexts only: no window, no audio and no events.

#include "base/CompositionEntry.h"
#include "composition/Composition.h"
#include "composition/Plan.h"
#include "harness/Harness.h"
#include "runtime/Registry.h"

#include <future>

using namespace qoz;
using namespace qoz::composition;
using namespace qoz::test;
using namespace testing;

namespace {

// Sets up the instance before each test and cleans it up after, inside the leak check of the base.
struct Contexts : LeakChecked {
    Contexts() { qozSetup(); }

    void TearDown() override
    {
        // The instance must be gone before the base looks for leaks, or else what it still holds
        // would count as leaked.
        qozCleanup();
        LeakChecked::TearDown();
    }
};

// Reads a port of the composition as JSON text and takes over the returned string.
std::string get(const char *port)
{
    return takeString(qozGetPortValue(port, QozSerialization_Text));
}

// The members of a set in the order it yields them, counted from `first`. No member may be below
// `first`, since the unsigned subtraction would wrap.
std::vector<size_t> listed(IndexSet set, size_t first = 0)
{
    std::vector<size_t> indices;
    for (size_t index : set)
        indices.push_back(index - first);
    return indices;
}

} // namespace

TEST(Plan, ClaimsAndWaitsFollowFromTheCables)
{
    // The numbers are node indices, so adding or renaming a node can shift them without any change
    // to the cables.
    EXPECT_THAT(listed(triggerPlans[0].claims), ElementsAre(1, 6, 35, 36, 38, 39, 40, 41, 42, 43));
    EXPECT_THAT(listed(triggerPlans[1].claims), ElementsAre(0, 7));
    EXPECT_THAT(listed(triggerPlans[2].claims), ElementsAre(43));
    // The difference sets bits 7 to 38 and the last term bits 42 and 43, which makes 34 nodes.
    EXPECT_EQ(triggerPlans[3].claims.bits(), (1ul << 39) - (1ul << 7) + (3ul << 42));

    // For each chain of this trigger, the chains it has to wait for, counted from the trigger's
    // first chain so that the table starts at 0.
    std::vector<std::vector<size_t>> waits;
    for (size_t chain : triggerPlans[3].chains)
        waits.push_back(listed(chainPredecessors[chain], *triggerPlans[3].chains));
    // Row 5, `{2, 4}`, says that chain 5 waits for chains 2 and 4. Rows 0 and 14 wait for none.
    // Each chain waits only for chains with lower numbers, so the order has no cycle.
    EXPECT_EQ(waits, (decltype(waits){{},
                                      {0},
                                      {0, 1},
                                      {2},
                                      {3},
                                      {2, 4},
                                      {3},
                                      {3},
                                      {5},
                                      {6, 8},
                                      {5},
                                      {6, 9},
                                      {3, 7},
                                      {10, 11, 12},
                                      {},
                                      {13, 14}}));
}

// No event has been fired here, so the values are the constants and what setting up passes on from
// them.
TEST_F(Contexts, StartWithTheConstantsAndOneDataOnlyPass)
{
    EXPECT_EQ(get("MakeLinearGradientLayer__colors"), R"([{"r":0,"g":0,"b":0,"a":1}])");
    EXPECT_EQ(get("MakePointsAlongCurve5__endPosition"), "1");
    // The constant "Amount" of `MakeList66__1` has already come through to this port as a list.
    EXPECT_EQ(get("MakeDictionary2__keys"), R"(["Amount"])");
    EXPECT_EQ(get("Calculate__values"), R"({"keys":[],"values":[]})");
    // Index 35 is one of the nodes that the plan of trigger 0 claims, so the two tests change
    // together when nodes are renumbered.
    EXPECT_EQ(qozGetNodeIndexForPort("Top", "CopyLayer__scales"), 35);
    EXPECT_EQ(qozGetTypeIndexForPort("Top", "RenderLayersToWindow__renderedLayers"), 26);
    EXPECT_EQ(qozGetTypeIndexForPort("Top", "FireOnStart__started"), 27);

    // Reading this port gives null, while writing to a port without data, as below, is logged with
    // its name.
    EXPECT_EQ(logOf([] { EXPECT_EQ(qozGetPortValue("Curve2__refresh", 0), nullptr); }), "");
    EXPECT_THAT(logOf([] { qozSetInputPortValue("Curve2__speed", "1"); }),
                HasSubstr("Couldn't find data for port 'Curve2__speed'"));
}

TEST_F(Contexts, AWriteWithoutANewValueOnlyReleases)
{
    // Writes with `hasNewValue` false and returns what the port reads afterwards. The port must
    // still hold a value, whether or not the caller says that there was an old one.
    const auto after = [](const char *port, bool hasOldValue) {
        qoz02Rilk1__compositionSetPortValue("Top", port, "", true, false, false, hasOldValue, /*hasNewValue=*/false);
        return get(port);
    };
    EXPECT_EQ(after("MakeList66__1", false), R"("Amount")");
    EXPECT_EQ(after("CalculateAmplitudeForFrequencies__frequencyBins", true), R"("1023")");
}

TEST_F(Contexts, AnAudioDeviceWrittenBeforeTheNodeHasItsDataIsOnlyStored)
{
    // The fixture starts no audio, so the device need not exist: the id and the name only have to
    // come back. They are looked for separately, which leaves other members of the text open.
    qozSetInputPortValue("ReceiveLiveAudio__device", R"({"id":3,"name":"Elsewhere"})");
    EXPECT_THAT(get("ReceiveLiveAudio__device"), AllOf(HasSubstr(R"("id":3)"), HasSubstr("Elsewhere")));
}

TEST_F(Contexts, AWriteToACollectionReachesItsHostOnceThatIsFree)
{
    // Claims are made in the name of an event, so the test needs an id of its own.
    const uint64_t event = qozGetNextEventId();
    const size_t host = nodeIndex("MakeDictionary2");
    // Claims the host so that the write below has something to wait for. The rest of the test
    // makes no sense without the claim, hence the assertion.
    ASSERT_TRUE(qoz02Rilk1__compositionWaitForNode("Top", host, event, true));
    // The event that holds the node gets it again without waiting. A different event, in the next
    // line, is turned away.
    EXPECT_TRUE(qoz02Rilk1__compositionWaitForNode("Top", host, event, false));
    EXPECT_FALSE(qoz02Rilk1__compositionWaitForNode("Top", host, event + 1, false));

    // The write needs its own thread, because it blocks until this one gives up the host.
    auto write = std::async([] { qozSetInputPortValue("MakeList66__1", R"("x")"); });
    // Still running after 100 ms means that the write is waiting for the claim.
    EXPECT_EQ(write.wait_for(100ms), std::future_status::timeout);
    NodeContext *context = qozGetNodeContext("Top__MakeDictionary2");
    // The claiming event must be cleared before the signal. Once signalled, the waiting write may
    // claim the node, and clearing later could wipe out its id.
    qozSetNodeContextClaimingEventId(context, 0);
    qozGetNodeContextSemaphore(context)->signal();
    // The ports may be read only after the write has finished.
    write.wait();

    // The new element arrives as the host's keys, but the host's dictionary, checked next, still
    // has none, so the write has not made it compute again.
    EXPECT_EQ(get("MakeDictionary2__keys"), R"(["x"])");
    EXPECT_EQ(get("MakeDictionary2__dictionary"), R"({"keys":[],"values":[]})");
}

TEST_F(Contexts, AreSerializedAsOneStatementForEachNode)
{
    const std::string state = takeString(qozSerialize());
    // Three of the line breaks belong to `digraph G`, `{` and `}`. The other 44 end one statement
    // each, for the nodes with indices 0 to 43.
    EXPECT_EQ(std::ranges::count(state, '\n'), 47);
    EXPECT_THAT(state, StartsWith("digraph G\n{\nTop__AddLists3 ["));
    EXPECT_THAT(state, EndsWith(R"(fillcolor="magenta" _scale="0.5" _list="[]"];)"
                                "\n}\n"));
    // Values are JSON inside a quoted attribute, so a text carries escaped quotes:
    // `_cursor="\"none\""`. `_instanceData` is an address in hexadecimal, here 0 for null. The
    // line breaks put around each statement in the check make it match as a whole line.
    for (
        const char *statement : {
            R"(Top__ChangeMouseCursor [type="qoz.window.cursor" version="1.0.0" label="Change Mouse Cursor|)"
            R"(<instanceData>instanceData\l|<refresh>refresh\l|<cursor>cursor\l|<property>property\r" _cursor="\"none\""];)",
            R"(Top__FireOnStart [type="qoz.event.fireOnStart" version="1.0.0" label="Fire on Start|)"
            R"(<instanceData>instanceData\l|<refresh>refresh\l|<started>started\r" fillcolor="yellow" )"
            R"(_started_eventThrottling="enqueue" _instanceData="0"];)",
        })
        EXPECT_THAT(state, HasSubstr(format("\n%s\n", statement)));
}

TEST_F(Contexts, RestoreWhatTheyCanAndAdoptOnlyTheirOwnKindOfInstanceData)
{
    // Both blocks are held for the whole test, so their addresses stay valid while the graph
    // refers to them only as numbers.
    const Retained own{qoz_audio_loudness__nodeInstanceInit()};
    const Retained foreign{qoz_event_fireOnStart__nodeInstanceInit()};
    // Restores a graph whose loudness node names `address` as its instance data, and returns what
    // was logged. It also sets an input of a known node and names a node, `Top__Unknown`, that is
    // to be passed over.
    const auto restore = [](const void *address) {
        return logOf([&] {
            qozUnserialize(format(R"(digraph G { Top__AdjustLoudness [label="A|<instanceData>i" _instanceData="%lx"];
                                     Top__MakeList38 [label="M|<1>1" _1="5"]; Top__Unknown [label="U"]; })",
                                  reinterpret_cast<uintptr_t>(address))
                               .c_str());
        });
    };
    // A reference to the context's own pointer, so each check below sees its current value and not
    // a copy from before the restore.
    void *const &cell = *qozGetNodeContextInstanceData(qozGetNodeContext("Top__AdjustLoudness"));

    EXPECT_EQ(restore(own), "");
    // The 5 was restored to `MakeList38__1` and has come through to this port as a list.
    EXPECT_EQ(get("MergeXYLists3__y"), "[5]");
    // This is real instance data, but of another node class, so the node must not adopt it.
    EXPECT_THAT(restore(foreign), HasSubstr("no instance data"));
    // The address of the cell is readable memory but not the start of any instance data, and is
    // refused the same way.
    EXPECT_THAT(restore(&cell), HasSubstr("no instance data"));
    EXPECT_THAT(logOf([] { qozUnserialize("no graph"); }), HasSubstr("Couldn't read"));
    // Neither the two refusals nor the unreadable graph has displaced what was adopted first.
    EXPECT_EQ(cell, own.get());

    // A node that starts afresh after all lets go of what it had adopted, or else that leaks.
    classOf<AdjustLoudness>.init(*qozGetNodeContext("Top__AdjustLoudness"));
    // Starting afresh gives the node new data of its own in place of the adopted block.
    EXPECT_NE(cell, own.get());
    // A null address is written as 0. It is no error, unlike the two refused addresses, and it
    // empties the cell.
    EXPECT_EQ(restore(nullptr), "");
    EXPECT_EQ(cell, nullptr);
}
