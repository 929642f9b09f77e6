// A composition that does nothing but print how it is called, and act out what a test asks of it.

#include "base/CompositionEntry.h"
#include "base/Strings.h"
#include "platform/core/MainLoop.h"
#include "runtime/QozRuntime.h"
#include "runtime/Telemetry.h"

#include <cstdio>
#include <thread>

using namespace qoz;
using namespace std::chrono_literals;

namespace {

/// Which way the next stop is to misbehave.
std::string mischief;

// Standard output is a pipe under the tests and would be buffered in blocks. Without the flush, a
// test that waits for a line wouldn't see it, and a killed process would lose its last lines.
void say(const std::string &line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

// Stands in for an open dialog by being modal. A turn just runs the pending main-thread work and
// does no waiting of its own, so there is nothing to wake.
struct Dialog final : platform::EventQueue {
    void runTurn(bool) override { platform::runMainThreadWork(); }
    void wake() override {}
    void requestWork() override {}
    bool isModal() const override { return true; }
} dialog;

// Parallel arrays: index 0 is "loop" with its type and details, index 1 is "count". The counts are
// taken from the names alone, so types and details must be just as long.
constexpr const char *inputNames[] = {"loop", "count"}, *outputNames[] = {"result"};
constexpr const char *inputTypes[] = {"QozLoopType", "QozInteger"}, *outputTypes[] = {"QozLoopType"};
constexpr const char *inputDetails[] = {R"({"a":1})", R"({"b":2})"}, *outputDetails[] = {R"({"c":3})"};

} // namespace

extern "C" void QozApp_init()
{
    say("application");
}

void qozSetup()
{
    say("setup");
    if (std::getenv("QUIT_DURING_SETUP"))
        qozStopComposition();
    qozAddCompositionFiniCallback([] { say("first callback"); });
    // This callback only queues its line, so "second callback" appears before "cleanup" only if
    // main-thread work is still run after the callbacks.
    qozAddCompositionFiniCallback([] { platform::runOnMainThread([] { say("second callback"); }); });
}

void qozInstanceInit()
{
    // Goes through the main-thread queue, so the tests also see that this work is run before the
    // start.
    platform::runOnMainThread([] { say("init"); });
}

void qozInstanceTriggerStart()
{
    // `isPaused` must already be false here and already true in the stop below; otherwise a
    // different line spoils the expected transcript.
    say(isPaused ? "start while paused" : "start");
}

void qozInstanceTriggerStop()
{
    say(isPaused ? "stop" : "stop while unpaused");
}

void qozInstanceFini()
{
    say("fini");
    if (mischief == "hang")
        std::this_thread::sleep_for(1h);
    // Outlasts the test's time-out of 0, yet ends by itself.
    if (mischief == "dialog")
        std::this_thread::sleep_for(500ms);
    // Registered here but run at exit, so "cleanup" is still printed and the hang comes
    // afterwards.
    if (mischief == "hang at exit")
        std::atexit([] { std::this_thread::sleep_for(1h); });
}

void qozCleanup()
{
    say("cleanup");
}

char *qozGetPortValue(const char *port, int serialization)
{
    // Echoes the serialization, so that a reply shows which one the request chose. An empty name
    // gives null.
    return *port ? copyString(format("%s as %d", port, serialization)) : nullptr;
}

void qozSetInputPortValue(const char *port, const char *value)
{
    say(format("set [%s] [%s]", port, value));
    // Whatever the port, its value becomes the mischief; one that isn't recognised, such as "5",
    // has no effect.
    mischief = value;
    if (mischief == "dialog")
        platform::runOnMainThread([] {
            platform::installEventQueue(dialog);
            platform::wakeMainLoop();
        });
}

void fireTriggerPortEvent(const char *port)
{
    // Returns without the usual events, as does the stampede, so neither sends the closing error
    // that marks a round's end.
    if (std::string_view{port} == "flood") {
        for (int i = 0; i < 30'000; ++i)
            sendError(std::string(500, 'x').c_str());
        return;
    }
    if (std::string_view{port} == "stampede") {
        // The threads are joined when `callers` goes out of scope, so this call returns only after
        // all eight stops have. `qozStopComposition` must therefore not wait for the current
        // request to finish.
        std::vector<std::jthread> callers(8);
        for (std::jthread &caller : callers)
            caller = std::jthread{qozStopComposition};
        return;
    }
    // One message of each kind, sent regardless of what was asked for, so any filtering happens in
    // the senders. The error must stay last, because tests take it as the end of the round.
    sendNodeExecutionStarted("Node");
    sendInputPortsUpdated("Node__in", true, false, "in");
    sendOutputPortsUpdated("Node__out", true, "out");
    sendNodeExecutionFinished("Node");
    sendEventDropped("Node__out");
    sendPublishedOutputPortsUpdated("result", true, nullptr);
    sendError(port);
}

// clang-format off
int getPublishedInputPortCount() { return std::size(inputNames); }
int getPublishedOutputPortCount() { return std::size(outputNames); }
const char *const *getPublishedInputPortNames() { return inputNames; }
const char *const *getPublishedOutputPortNames() { return outputNames; }
const char *const *getPublishedInputPortTypes() { return inputTypes; }
const char *const *getPublishedOutputPortTypes() { return outputTypes; }
const char *const *getPublishedInputPortDetails() { return inputDetails; }
const char *const *getPublishedOutputPortDetails() { return outputDetails; }
void setPublishedInputPortValue(const char *name, const char *value) { say(format("publish %s %s", name, value)); }
void firePublishedInputPortEvent(const char *name) { say(format("fire %s", name)); }
// clang-format on

char *getPublishedInputPortValue(const char *name, bool isInterprocess)
{
    return copyString(format("input %s %d", name, isInterprocess));
}

char *getPublishedOutputPortValue(const char *name, bool isInterprocess)
{
    return copyString(format("output %s %d", name, isInterprocess));
}
