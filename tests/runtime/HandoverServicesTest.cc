/*
 * Covers what is carried over when one composition replaces another: which nodes a JSON diff
 * treats as kept, which old value a port gets from Graphviz text, and how telemetry settings merge
 * and are written back. The diff is global state that outlives a test, so `setDiff` replaces it
 * for each case that depends on one. `constant` takes a port through the whole read: open a graph,
 * look up the value, close the graph.
 */
#include "harness/Harness.h"
#include "runtime/CompositionDiff.h"
#include "runtime/StateGraph.h"
#include "runtime/Telemetry.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

// The old diff is discarded before the pointer is overwritten, so that nothing of the previous
// case leaks into the next. Null means that there is no diff.
void setDiff(const char *diff)
{
    runtime::discardCompositionDiff();
    compositionDiff = diff ? copyString(diff) : nullptr;
}

// A null result becomes "(none)", which keeps a port without a value apart from one whose value is
// empty. The value is used after the graph is closed, so it must not point into the graph.
std::string constant(const std::string &statements, const char *node, const char *port)
{
    Agraph_s *graph = openGraphvizGraph(("digraph G\n{\n" + statements + "\n}\n").c_str());
    const CString value{getConstantValueFromGraphviz(graph, node, port)};
    closeGraphvizGraph(graph);
    return orElse(value.get(), "(none)");
}

} // namespace

TEST(CompositionDiff, KeepsTheNodesThatItNeitherAddsNorRemoves)
{
    // Without an array nothing is kept. With one, A is kept unless an entry names it as a string
    // under `add` or `remove`; an entry with both keys doesn't count as a removal.
    const std::pair<const char *, bool> cases[] = {
        {nullptr, false},
        {"{}", false},
        {"[]", true},
        {R"([{"add":"B"},{"remove":"A"}])", false},
        {R"([{"add":"A"}])", false},
        {R"([{"add":"B","remove":"A"}])", true},
        {R"([null,3,{"add":null},{"remove":["A"]}])", true},
    };
    for (const auto &[diff, isKept] : cases) {
        setDiff(diff);
        EXPECT_EQ(isNodeInBothCompositions("A"), isKept) << orElse(diff);
    }
}

TEST(StateGraph, FindsOnlyFieldsOfRecordsAndFollowsWholeRenames)
{
    // A value needs both a field in the label and a declared attribute: `hidden` lacks the first,
    // `bare` the second. B never sets `_y`, but Graphviz gives it the empty default because A
    // declares it.
    const std::string state = R"(A [label="T|<x>x|<y>y|<bare>bare" _x="1" _y="2" _hidden="3"];
                                 B [label="T|<x>x|<y>y" _x="4"];
                                 Box [shape=box label="<x>x" _x="5"];)";
    // In the renames, B's x mapped to A's y gives 2. Where the first entry for B has no ports, B
    // keeps its own 4 although a later entry would map x.
    const struct {
        const char *diff, *node, *port, *expected;
    } cases[] = {
        {nullptr, "A", "x", "1"},
        {nullptr, "B", "y", ""},
        {nullptr, "A", "hidden", "(none)"},
        {nullptr, "A", "bare", "(none)"},
        {nullptr, "Box", "x", "(none)"},
        {nullptr, "C", "x", "(none)"},
        {R"([{"to":"B","map":"A","ports":[{"to":"x"},{"to":"x","map":"y"}]}])", "B", "x", "2"},
        {R"([{"to":"B","map":"A"},{"to":"B","map":"A","ports":[{"to":"x","map":"y"}]}])", "B", "x", "4"},
        {R"([7,{"to":1},{"to":"B","map":null,"ports":"x"}])", "B", "x", "4"},
    };
    for (const auto &c : cases) {
        setDiff(c.diff);
        EXPECT_EQ(constant(state, c.node, c.port), c.expected) << c.node << " " << c.port << " " << orElse(c.diff);
    }
}

TEST(StateGraph, ValuesSurviveEscaping)
{
    // The first value ends in a backslash, which would swallow the closing quote if it weren't
    // escaped.
    for (const std::string &value : {std::string{R"("a\"b\\" é 😀 \n\)"}, std::string(100'000, '7')}) {
        const std::string escaped = takeString(qozTranscodeToGraphvizIdentifier(value.c_str()));
        EXPECT_EQ(constant(R"(A [label="T|<x>x" _x=")" + escaped + "\"];", "A", "x"), value);
    }
}

TEST(StateGraph, UnreadableTextDoesNotSpoilTheNextRead)
{
    for (const char *text :
         {"", "nonsense", R"(digraph G { A [label="unclosed)", "digraph G { /* open", "digraph G { A [label=<x"}) {
        EXPECT_THAT(logOf([&] { EXPECT_EQ(openGraphvizGraph(text), nullptr); }), HasSubstr("Couldn't read"));
        // The broken texts stop inside a string, a comment or an HTML label, and none of that may
        // linger in the parser. `constant` adds its own closing brace, so here a second,
        // meaningless block follows the graph.
        EXPECT_EQ(constant(R"(A [label="T|<x>x" _x="1"]; } trailing {)", "A", "x"), "1") << text;
    }
}

TEST(TelemetryState, IsMergedAndWrittenInOrder)
{
    // The later state lacks the event flag, which therefore stays true, and its "a" joins "b" in
    // sorted order. The null entry and the text that isn't JSON change nothing.
    qozUnserializeTelemetryState(R"({"isSendingEventTelemetry":true,"portsSendingDataTelemetry":["b",null]})");
    qozUnserializeTelemetryState(R"({"portsSendingDataTelemetry":["a"]})");
    qozUnserializeTelemetryState("nonsense");
    EXPECT_EQ(
        takeString(qozSerializeTelemetryState()),
        R"({"isSendingAllTelemetry":false,"isSendingEventTelemetry":true,"portsSendingDataTelemetry":["a","b"]})");
}
