/*
 * Starts the puppet program as a separate process, alone or under a `Runner`, and ends it in
 * various ways. Its output is a transcript of the lifecycle calls, so one string comparison shows
 * that the calls came in order and none came twice. Because the process runs on its own, tests
 * wait for output, log text or telemetry before they take a step that depends on its progress.
 */
#include "harness/Harness.h"
#include "runner/Runner.h"

#include <csignal>
#include <thread>

using namespace qoz::test;
using namespace testing;

namespace {

// The transcript of one unpaused run that is stopped for good. The callbacks come after "fini" and
// before "cleanup", in the order in which the puppet added them.
constexpr const char *wholeLife = "setup\ninit\nstart\nstop\nfini\nfirst callback\nsecond callback\ncleanup\n";

// True only while "start" is the latest line, so a process that has already gone on to stop
// doesn't count.
bool hasStarted(Process &process)
{
    return eventually([&] { return process.output().ends_with("start\n"); });
}

} // namespace

TEST(CommandLine, PrintsUsageOrLicencesAndStartsNothing)
{
    // Help wins although it is asked for second. Descriptions start at column 43: 8 characters and
    // 35 spaces, or 16 and 27.
    Process help{{PROGRAM, "--qoz-licenses", "--help"}};
    EXPECT_EQ(help.wait(), 0);
    EXPECT_EQ(help.output(), "Usage: " PROGRAM " [options]\nOptions:\n  --help" + std::string(35, ' ')
                                 + "Display this information.\n  --qoz-licenses" + std::string(27, ' ')
                                 + "Display license information.\n");

    Process licenses{{PROGRAM, "--qoz-licenses"}};
    EXPECT_EQ(licenses.wait(), 0);
    EXPECT_THAT(licenses.output(),
                AllOf(StartsWith("This composition may include software licensed under the following terms:\n\n=== "),
                      HasSubstr("\n=== json-c.txt " + std::string(53, '=') + "\n\n"),
                      HasSubstr("Permission is hereby")));
}

TEST(Lifecycle, OnItsOwnItRunsUntilASignal)
{
    for (int signal : {SIGINT, SIGTERM}) {
        Process process{{PROGRAM, "-psn_0_1", "--unknown", "--qoz-loader=x", "--qoz-telemetry=alone, so unused"}};
        ASSERT_TRUE(hasStarted(process));
        process.signal(signal);
        EXPECT_EQ(process.wait(), 0);
        // "application" comes from `QozApp_init`; the run in the next test, without these options,
        // doesn't print it.
        EXPECT_EQ(process.output(), std::string{"application\n"} + wholeLife);
    }
}

TEST(Lifecycle, AQuitDuringTheSetUpWaitsForTheStart)
{
    // The variable makes `qozSetup` itself call `qozStopComposition`, yet "init" and "start" must
    // still come before "stop".
    Process process{{"env", "QUIT_DURING_SETUP=1", PROGRAM}};
    EXPECT_EQ(process.wait(), 0);
    EXPECT_EQ(process.output(), wholeLife);
}

TEST(Lifecycle, EveryStopPathRunsTheSequenceOnce)
{
    // Waiting for message 8 makes sure that the program has taken up the signal before a path adds
    // a second way to stop.
    const auto quit = [](Runner &runner) {
        runner.process.signal(SIGTERM);
        runner.listenUntil(message(8));
    };
    // The flood leaves 15 MB of errors (30,000 of 500 bytes) that its path never reads, and the
    // stop must get through all the same. The stampede has eight threads ask for the stop at once.
    const std::function<void(Runner &)> paths[] = {
        [](Runner &runner) { runner.stop(); },
        [](Runner &runner) { runner.process.closeInput(); },
        [&](Runner &runner) { quit(runner), runner.stop(); },
        [&](Runner &runner) { quit(runner), runner.process.closeInput(); },
        quit,
        [](Runner &runner) { runner.ask(QozControlFireTriggerPortEvent, "flood"), runner.stop(); },
        [](Runner &runner) { runner.ask(QozControlFireTriggerPortEvent, "stampede"); },
        [](Runner &runner) {
            runner.ask(QozControlFireTriggerPortEvent, "stampede");
            runner.listenUntil(message(8));
            runner.stop();
        },
    };
    for (const auto &path : paths) {
        Runner runner{PROGRAM};
        // Must come before the path, which could otherwise miss message 8 and wait for it in vain.
        runner.subscribe();
        path(runner);
        EXPECT_EQ(runner.process.wait(), 0) << &path - paths;
        EXPECT_EQ(runner.process.output(), wholeLife) << &path - paths;
    }
}

TEST(Lifecycle, StartedPausedItMakesInstancesAtTheFirstUnpause)
{
    // Never unpaused, it makes no instance, so "init" and "fini" are both absent while the
    // callbacks still run.
    Runner never{PROGRAM, {"--qoz-pause"}};
    never.ask(QozControlPause);
    EXPECT_EQ(never.stop(), 0);
    EXPECT_EQ(never.process.output(), "setup\nfirst callback\nsecond callback\ncleanup\n");

    Runner replaced{PROGRAM, {"--qoz-pause"}};
    // Only the first unpause prints "init"; the second just starts again. The stop then finds it
    // paused and adds no further "stop", and being replaced leaves out the callbacks.
    for (QozControlRequest request : {QozControlUnpause, QozControlPause, QozControlUnpause, QozControlPause})
        replaced.ask(request);
    replaced.ask(QozControlStop, -1, /*isBeingReplaced=*/true);
    EXPECT_EQ(replaced.process.wait(), 0);
    EXPECT_EQ(replaced.process.output(), "setup\ninit\nstart\nstop\nstart\nstop\nfini\ncleanup\n");
}

TEST(Lifecycle, AStopThatHangsIsCutShortUnlessADialogIsOpen)
{
    // The time-out of 0 expires while `qozInstanceFini` sleeps. The hang ends in 128 + 9 = 137,
    // but the open dialog holds the kill off and the program ends by itself after half a second.
    for (const auto &[mischief, status] : {std::pair{"hang", 128 + SIGKILL}, {"dialog", 0}}) {
        Runner runner{PROGRAM};
        runner.set("mischief", mischief);
        EXPECT_EQ(runner.ask(QozControlStop, 0, false), message(0));
        EXPECT_EQ(runner.process.wait(), status);
    }

    Runner runner{PROGRAM};
    runner.set("mischief", "hang");
    runner.process.signal(SIGINT);
    // The second signal has to arrive while the first stop hangs, which "fini" as the last line
    // proves. It then ends the process with 128 + 15 = 143.
    ASSERT_TRUE(eventually([&] { return runner.process.output().ends_with("fini\n"); }));
    runner.process.signal(SIGTERM);
    EXPECT_EQ(runner.process.wait(), 128 + SIGTERM);
}

TEST(Lifecycle, ATimeOutThatExpiresAfterTheReplyLeavesTheClosedChannelAlone)
{
    Runner runner{PROGRAM};
    // The sleep sits in an exit handler, so the reply and the clean-up are done before it begins,
    // and the time-out expires with the control channel closed. The empty log shows that no use of
    // it was attempted and reported.
    runner.set("mischief", "hang at exit");
    EXPECT_EQ(runner.ask(QozControlStop, 1, false), message(0));
    EXPECT_EQ(runner.process.wait(), 128 + SIGKILL);
    EXPECT_EQ(runner.process.log(), "");
}

TEST(Lifecycle, APipeThatIsIgnoredOrUnusableStopsNothing)
{
    const std::pair<const char *, int> cases[] = {
        {"--qoz-continue-if-runner-dies", 0}, {"--qoz-runner-pipe=200", 1}, {"--qoz-runner-pipe=1", 1}};
    for (const auto &[option, logLines] : cases) {
        Runner runner{PROGRAM, {option}};
        ASSERT_TRUE(hasStarted(runner.process));
        runner.process.closeInput();
        // That nothing happens can't be waited for, so a mistaken stop gets 200 ms to show itself.
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(runner.stop(), 0);
        EXPECT_EQ(std::ranges::count(runner.process.log(), '\n'), logLines) << option;
    }
}

TEST(Lifecycle, WithoutItsChannelsItIdlesUntilQuit)
{
    Process process{{PROGRAM, "--qoz-control=nonsense", "--qoz-telemetry=nonsense"}};
    // The telemetry complaint is awaited, and the check below relies on the control complaint
    // being logged by then. The empty output at the end shows that not even `qozSetup` ran.
    ASSERT_TRUE(
        eventually([&] { return process.log().find("to be listened to by the runner : ") != std::string::npos; }));
    EXPECT_THAT(process.log(), HasSubstr("to be controlled by the runner : Invalid argument"));
    EXPECT_TRUE(process.isRunning());
    process.signal(SIGTERM);
    EXPECT_EQ(process.wait(), 1);
    EXPECT_EQ(process.output(), "");
}
