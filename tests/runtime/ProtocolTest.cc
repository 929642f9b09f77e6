/*
 * Talks to the puppet as a runner does and compares whole multipart messages, byte for byte.
 * Requests go out through `exchange` or `ask`, which wait for the reply; telemetry comes back
 * through `listen` and `listenUntil` after a subscription. The puppet echoes its arguments in
 * values and output, which makes visible how each request was decoded. Within a test one process
 * serves the whole sequence, so settings carry over from one request to the next.
 */
#include "harness/Harness.h"
#include "runner/Runner.h"

using namespace qoz::test;
using namespace testing;

// The types are given as numbers: they are what runners rely on.

TEST(Protocol, AnswersEveryRequest)
{
    // The order counts: 1 and 2 cause the "stop" and "start" in the transcript, and 0 comes last
    // because it ends the program. The flag of request 4 or 5 picks the serialization, false
    // giving 1 and true 2. For the empty port in 7 the puppet returns null, which arrives as a
    // frame without even a terminator. In 12 the loop type gains its menu items, while the
    // integer's details pass unchanged.
    const std::pair<Multipart, Multipart> exchanges[] = {
        {message(1), message(1)},
        {message(2), message(2)},
        {message(3, "Node__in", "5"), message(3)},
        {message(4, false, "a"), message(4, "a as 1")},
        {message(5, true, "b"), message(5, "b as 2")},
        {message(6, "c"), message(6, "c as 0")},
        {message(7, ""), {frame(7), ""}},
        {message(8, "Node__out"), message(8)},
        {message(9), message(9, "loop", "count")},
        {message(10), message(10, "result")},
        {message(11), message(11, "QozLoopType", "QozInteger")},
        {message(12), message(12,
                              R"({ "a": 1, "menuItems": [ { "value": "loop", "name": "Loop" }, )"
                              R"({ "value": "mirror", "name": "Mirror" }, { "value": "none", "name": "None" } ] })",
                              R"({"b":2})")},
        {message(13), message(13, "QozLoopType")},
        {message(14), message(14, R"({"c":3})")},
        {message(15, "loop"), message(15)},
        {message(16, "count", "7"), message(16)},
        {message(17, true, "count"), message(17, "input count 1")},
        {message(18, false, "result"), message(18, "output result 0")},
        {message(19), message(19)},
        {message(20, "d"), message(20, "d as 0")},
        {message(21, "e"), message(21, "e as 0")},
        {message(22, "d"), message(22)},
        {message(23, "never watched"), message(23)},
        {message(24), message(24)},
        {message(25), message(25)},
        {message(26), message(26)},
        {message(27), message(27)},
        {message(0, -1, false), message(0)},
    };
    Runner runner{PROGRAM};
    for (const auto &[request, reply] : exchanges)
        EXPECT_EQ(runner.exchange(request), reply);
    EXPECT_EQ(runner.process.wait(), 0);
    // These lines are adjacent because the requests in between reach no puppet function that
    // prints.
    EXPECT_THAT(runner.process.output(), HasSubstr("stop\nstart\nset [Node__in] [5]\nfire loop\npublish count 7\n"));
    EXPECT_EQ(runner.process.log(), "");
}

TEST(Protocol, SendsTheTelemetryThatWasAskedFor)
{
    Runner runner{PROGRAM};
    runner.subscribe();
    // Each request is answered before the trigger is fired, so its setting is in force by then.
    // The puppet reports the port's name as an error last of all, which makes "end" the mark that
    // closes a round.
    const auto heardAfter = [&](std::initializer_list<Multipart> requests) {
        for (const Multipart &request : requests)
            runner.exchange(request);
        runner.ask(QozControlFireTriggerPortEvent, "end");
        return runner.listenUntil(message(7, "end"));
    };
    // The puppet passes a null summary for `result`; it arrives as an empty, terminated string.
    const Multipart started = message(1, "Node"), finished = message(2, "Node"), dropped = message(6, "Node__out"),
                    published = message(5, "result", true, ""), end = message(7, "end");
    const auto input = [](const char *summary) { return message(3, "Node__in", true, false, summary); };
    const auto output = [](const char *summary) { return message(4, "Node__out", true, summary); };

    // Published ports and errors arrive with everything switched off. Settings add up from round
    // to round: 21 asks for one port's data, 23 withdraws it, 24 adds events without summaries,
    // and 26 asks for everything. Had 25 not ended the events, they would still come after 27.
    EXPECT_THAT(heardAfter({}), ElementsAre(published, end));
    EXPECT_THAT(heardAfter({message(21, "Node__out")}), ElementsAre(output("out"), dropped, published, end));
    EXPECT_THAT(heardAfter({message(23, "Node__out"), message(24)}),
                ElementsAre(started, input(""), output(""), finished, dropped, published, end));
    EXPECT_THAT(heardAfter({message(25), message(26)}),
                ElementsAre(started, input("in"), output("out"), finished, dropped, published, end));
    EXPECT_THAT(heardAfter({message(27)}), ElementsAre(published, end));
}

TEST(Protocol, SlowsItsStatisticsOnRequest)
{
    Runner runner{PROGRAM};
    runner.subscribe();
    EXPECT_THAT(runner.listen(), ElementsAre(frame(0), SizeIs(8), SizeIs(8)));
    runner.ask(QozControlSlowStats);
    // Quick statistics may already be on their way, so this waits until a gap of 300 ms appears.
    // The longer wait that follows shows that they were slowed, not stopped.
    EXPECT_TRUE(eventually([&] { return runner.listen(300ms).empty(); }));
    EXPECT_THAT(runner.listen(), Contains(frame(0)));
}

TEST(Protocol, SurvivesMalformedRequests)
{
    Runner runner{PROGRAM};
    // Absent and empty arguments both read as empty text, and text without a terminator ends with
    // its frame. Surplus frames are ignored. A flag of the wrong size counts as false ("a as 1"),
    // while any set bits in a single byte, such as 0x7f, count as true ("a as 2").
    const std::pair<Multipart, Multipart> answered[] = {
        {message(3), message(3)},
        {{frame(3), "", ""}, message(3)},
        {{frame(3), "unterminated", "too"}, message(3)},
        {message(6, "a", "surplus", 1), message(6, "a as 0")},
        {message(4, "no flag", "a"), message(4, "a as 1")},
        {{frame(4), "\x7f", frame("a")}, message(4, "a as 2")},
        {{frame(20), ""}, {frame(20), ""}},
    };
    for (const auto &[request, reply] : answered)
        EXPECT_EQ(runner.exchange(request), reply);
    // Unknown types and first frames of the wrong size get no reply. The `get` after each shows
    // that the channel still works and that replies haven't slipped by one.
    for (const Multipart &request : {message(28, "a"), message(-1), Multipart{""}, Multipart{"short"}}) {
        EXPECT_THAT(runner.exchange(request, 100ms), IsEmpty());
        EXPECT_EQ(runner.get("a"), "a as 1");
    }
    EXPECT_THAT(runner.process.output(), EndsWith("set [] []\nset [] []\nset [unterminated] [too]\n"));

    // A stop without its two arguments is still obeyed.
    EXPECT_EQ(runner.ask(QozControlStop), message(0));
    EXPECT_EQ(runner.process.wait(), 0);
}
