#include "runtime/QozRuntime.h"

#include "base/CompositionEntry.h"
#include "platform/core/Immortal.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/Timer.h"
#include "runtime/ControlRequests.h"
#include "runtime/RunnerPipe.h"
#include "runtime/Telemetry.h"
#include "runtime/loop/QozEventLoop.h"

#include <cerrno>
#include <utility>

using namespace qoz;
using namespace qoz::runtime;
using namespace std::chrono_literals;

std::atomic<bool> hasZMQConnection, isPaused, isStopped, isStopRequested;
const char *qozTopLevelCompositionIdentifier;
QozCompositionFiniCallbacks *QozCompositionFiniCallbackList;

namespace {

enum class Phase { beforeStart, failedToStart, setUp, stopped };

Immortal<platform::SerialQueue> QozControlQueue{"org.qoz.runtime.control"};
Immortal<platform::SerialQueue> QozCompositionFiniCallbackQueue{"qoz.runtime.finiCallback"};

std::atomic<Phase> phase = Phase::beforeStart;
bool hasBeenUnpaused; ///< The node instances exist. Belongs to the control queue.
void *ZMQContext;

bool openChannels(void *context, const char *controlEndpoint, const char *telemetryEndpoint)
{
    hasZMQConnection = true;
    ZMQContext = context ? context : zmq_ctx_new();
    const bool hasControl = control::open(ZMQContext, controlEndpoint);
    const bool hasTelemetry = telemetry::open(ZMQContext, telemetryEndpoint);
    if (hasControl && hasTelemetry)
        return true;
    control::close();
    telemetry::close();
    return false;
}

void serveRunner()
{
    telemetry::sendStatsEvery(1ms);
    control::startServing(
        [](control::Request &request) { QozControlQueue->sync([&] { control::serveRequest(request); }); });
}

/// After whatever the control queue is doing, which may still need the main thread.
void endMainLoop()
{
    QozControlQueue->async([] {
        isStopped = true;
        QozEventLoop_break();
    });
}

void actOnStopRequest()
{
    if (phase == Phase::failedToStart)
        endMainLoop();
    if (phase != Phase::setUp)
        return;
    if (!hasZMQConnection)
        return stopComposition(false);
    telemetry::sendStopRequested();
    platform::runAfter(2s, [] { stopComposition(false); });
}

/// A stop that was asked for before now has been passed over, so that it could not overtake the start.
void beginPhase(Phase first)
{
    phase = first;
    if (isStopRequested)
        QozControlQueue->async(actOnStopRequest);
}

void runFiniCallbacks()
{
    // A copy, since a callback may wait for a thread that is just registering another.
    for (auto callback : QozCompositionFiniCallbackQueue->sync([] { return *QozCompositionFiniCallbackList; }))
        callback();
}

} // namespace

void qozInitInProcess(void *context, const char *controlEndpoint, const char *telemetryEndpoint, bool startPaused,
                      int runnerPipe, bool continueIfRunnerDies, QozCompositionFiniCallbacks *finiCallbacks)
{
    // Asked first, before one of our own files can take the number of a pipe that was never opened.
    const bool watchesPipe = runnerPipe >= 0 && !continueIfRunnerDies && isRunnerPipeOpen(runnerPipe);
    std::atomic<bool> isStartingUp = false;

    QozControlQueue->sync([&] {
        if (controlEndpoint && telemetryEndpoint && !openChannels(context, controlEndpoint, telemetryEndpoint)) {
            beginPhase(Phase::failedToStart);
        } else {
            isPaused = true;
            collectFiniCallbacks(finiCallbacks);
            qozSetup();
            isStartingUp = true;
            QozControlQueue->async([&] {
                beginPhase(Phase::setUp);
                if (!startPaused)
                    unpauseComposition();
                if (hasZMQConnection)
                    serveRunner();
                if (watchesPipe)
                    watchRunnerPipe(runnerPipe, [] {
                        hasZMQConnection = false;
                        qozStopComposition();
                    });
                isStartingUp = false;
                QozEventLoop_break();
            });
        }
    });

    // The nodes make their windows on this thread.
    while (isStartingUp)
        QozEventLoop_processEvent(QozEventLoop_WaitIndefinitely);
}

void runtime::pauseComposition()
{
    isPaused = true;
    if (hasBeenUnpaused)
        qozInstanceTriggerStop();
}

void runtime::unpauseComposition()
{
    // Still paused meanwhile, so that an event which the runner has just fired finds no node without its data.
    if (!std::exchange(hasBeenUnpaused, true))
        qozInstanceInit();
    isPaused = false;
    qozInstanceTriggerStart();
}

void qozStopComposition()
{
    isStopRequested = true;
    QozControlQueue->async(actOnStopRequest);
}

void stopComposition(bool isBeingReplaced)
{
    QozControlQueue->sync([&] {
        if (phase != Phase::setUp)
            return;
        phase = Phase::stopped;
        if (!isPaused)
            pauseComposition();
        if (hasBeenUnpaused)
            qozInstanceFini();
        if (!isBeingReplaced)
            runFiniCallbacks();
        qozCleanup();
        endMainLoop();
    });
}

bool runtime::wasStopCompositionCalled()
{
    return phase == Phase::stopped;
}

bool runtime::hasFailedToStart()
{
    return phase == Phase::failedToStart;
}

QozCompositionFiniCallbacks *runtime::collectFiniCallbacks(QozCompositionFiniCallbacks *list)
{
    return QozCompositionFiniCallbackQueue->sync(
        [&] { return QozCompositionFiniCallbackList = list ? list : new QozCompositionFiniCallbacks; });
}

void qozAddCompositionFiniCallback(QozCompositionFiniCallback callback)
{
    QozCompositionFiniCallbackQueue->sync([&] {
        if (QozCompositionFiniCallbackList)
            QozCompositionFiniCallbackList->push_back(callback);
    });
}

void qozFini()
{
    if (!hasZMQConnection)
        return;
    control::close();
    telemetry::close();
    while (zmq_ctx_term(ZMQContext) != 0 && zmq_errno() == EINTR) {
    }
}
