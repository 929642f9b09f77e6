// The test is the host: it runs the composition in its own process, and replaces it by a fresh instance.

#include "base/CompositionEntry.h"
#include "composition/References.h"
#include "harness/Desktop.h"
#include "harness/Harness.h"
#include "runner/Tone.h"
#include "runtime/CompositionDiff.h"
#include "runtime/QozRuntime.h"
#include "runtime/Registry.h"

#include <map>
#include <ranges>

using namespace qoz;
using namespace qoz::composition;
using namespace qoz::test;
using namespace testing;

namespace {

// Skips input ports that carry no data. It is read once from each instance, so that both can be
// compared port by port.
std::map<std::string, std::string> inputs()
{
    std::map<std::string, std::string> texts;
    for (size_t node : allNodes)
        for (PortRef port : portsOf(node))
            if (port.port().kind == PortKind::input && port.port().hasData())
                texts[port.identifier()] = takeString(qozGetPortValue(port.identifier(), QozSerialization_Text));
    return texts;
}

/// Takes the components of the quaternions out of the text.
std::vector<double> takeQuaternions(std::string &text)
{
    constexpr std::string_view key = R"("quaternionRotation":[)";
    std::vector<double> components;
    // Each pass erases the numbers but keeps the key and brackets, so the rest of the text still
    // shows where a quaternion stood: "quaternionRotation":[0,0,0,1] yields 0, 0, 0, 1 and leaves
    // "quaternionRotation":[]. The search goes on at the closing bracket.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        at += key.size();
        const size_t end = text.find(']', at);
        for (const auto component : std::views::split(std::string_view{text}.substr(at, end - at), ','))
            components.push_back(std::strtod(std::string{component.begin(), component.end()}.c_str(), nullptr));
        text.erase(at, end - at);
    }
    return components;
}

/// Whether the texts are the same but for the last digits of their quaternions, which reading normalises anew.
bool isSameValue(std::string a, std::string b)
{
    // The parameters are copies because both calls strip them; only afterwards does a == b compare
    // what is left. Lists of different lengths count as unequal.
    const std::vector<double> first = takeQuaternions(a), second = takeQuaternions(b);
    return a == b && std::ranges::equal(first, second, [](double x, double y) { return std::abs(x - y) < 1e-6; });
}

// Nodes without such a cell are left out. The addresses matter, not the contents: the same address
// after the swap shows that the object itself was taken over.
std::map<std::string, void *> instanceData()
{
    std::map<std::string, void *> addresses;
    for (const Node &node : nodes)
        if (void **cell = qozGetNodeContextInstanceData(qozGetNodeContext(format("Top__%s", node.identifier).c_str())))
            addresses[node.identifier] = *cell;
    return addresses;
}

void startTriggers()
{
    isPaused = false;
    qozInstanceTriggerStart();
}

void stopTriggers()
{
    isPaused = true;
    qozInstanceTriggerStop();
}

/// Whether the window comes to show the ring, and then to show it elsewhere.
bool isTurning(const DesktopWindow &window)
{
    const auto ring = [&] { return Screenshot{window.drawingArea()}.boundsOf({255, 0, 128}); };
    Area first;
    return eventually([&] { return (first = ring()).width > 50; }) && eventually([&] { return ring() != first; });
}

} // namespace

TEST(Handover, AReplacementGoesOnWithTheSameValuesAndTheSameWindow)
{
    const Tone tone;
    qozSetup();
    // Quotes, backslashes, a line break and characters outside ASCII have to come through writing
    // and reading the state unchanged.
    qozSetInputPortValue("MakeColorLayer__name", R"("a \"quoted\" \\ name\\\\ é 😀\n")");
    qozInstanceInit();
    startTriggers();
    const DesktopWindow window = DesktopWindow::await("- 2 Rilk 1");
    ASSERT_TRUE(isTurning(window));
    stopTriggers();

    // With the triggers stopped, the values hold still between this record and the serialised
    // state.
    const auto oldInputs = inputs();
    const auto oldData = instanceData();
    ASSERT_EQ(oldInputs.size(), 102);
    // 1022 commas separate 1023 items. Checking sizes first keeps two empty lists from passing as
    // a successful handover.
    ASSERT_EQ(std::ranges::count(oldInputs.at("CutList4__list"), ','), 1022);
    ASSERT_EQ(std::ranges::count(oldInputs.at("CopyLayer__rotations"), ','), 306);

    // One node has a former name, and the instance data of another goes missing on the way.
    std::string state = takeString(qozSerialize());
    state.replace(state.find("Top__Round2"), 11, "Top__Former");
    // Putting "0 " for the first digit turns an address such as 7f12 into 0 f12, so that reading
    // the number stops at zero. If the text weren't found, replace would throw instead of leaving
    // the state as it was.
    state.replace(state.find(format("%lx", reinterpret_cast<uintptr_t>(oldData.at("AdjustLoudness")))), 1, "0 ");
    compositionDiff = copyString(R"([{"to":"Top__Round2","map":"Top__Former","ports":[{"to":"real","map":"real"}]}])");

    qozInstanceFini();
    qozCleanup();
    qozSetup();
    // The state is read between setup and initialisation, so that the new instance starts from the
    // old values.
    qozUnserialize(state.c_str());
    qozInstanceInit();

    for (const auto &[port, text] : inputs())
        EXPECT_TRUE(isSameValue(text, oldInputs.at(port))) << port << ": " << text.substr(0, 600) << "\n"
                                                           << oldInputs.at(port).substr(0, 600);
    for (const auto &[node, address] : instanceData())
        if (node == "AdjustLoudness")
            EXPECT_THAT(address, AllOf(NotNull(), Ne(oldData.at(node))));
        else
            EXPECT_EQ(address, oldData.at(node)) << node;

    startTriggers();
    EXPECT_TRUE(isTurning(window));
    // find returns the newest window of that title, so a second one opened by the replacement
    // would show up here as another id.
    EXPECT_EQ(DesktopWindow::find("- 2 Rilk 1").id(), window.id());
    stopTriggers();
    runtime::discardCompositionDiff();
    qozInstanceFini();
    qozCleanup();
}
