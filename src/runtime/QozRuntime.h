// Starting, pausing and stopping the composition.
//
// Every change of its state is work on one serial queue, the control queue, so none ever overlaps another.
#pragma once

#include <atomic>
#include <vector>

using QozCompositionFiniCallback = void (*)();
using QozCompositionFiniCallbacks = std::vector<QozCompositionFiniCallback>;

extern "C" {

/// Both endpoints were given, and the runner is not known to be gone.
extern std::atomic<bool> hasZMQConnection;
/// While it is set, triggers' events are thrown away.
extern std::atomic<bool> isPaused;
/// Set when the main loop is to end.
extern std::atomic<bool> isStopped;
extern std::atomic<bool> isStopRequested;

/// Set by `qozSetup`.
extern const char *qozTopLevelCompositionIdentifier;
extern QozCompositionFiniCallbacks *QozCompositionFiniCallbackList;

/// Starts as the command line says; for "--help" and "--qoz-licenses" it prints and exits instead. Main thread.
void qozInit(int argc, char **argv);

/// Starts, also inside a host's process, and returns once the composition is running or paused. Main thread.
/// `context` (ZeroMQ's) and `finiCallbacks` may be null; without both endpoints there is no runner; a negative
/// `runnerPipe` is none.
void qozInitInProcess(void *context, const char *controlEndpoint, const char *telemetryEndpoint, bool startPaused,
                      int runnerPipe, bool continueIfRunnerDies, QozCompositionFiniCallbacks *finiCallbacks);

/// Asks for an orderly stop and returns at once. A runner is given two seconds to order the stop itself. Any thread.
void qozStopComposition();

/// The stop itself, which happens once; it ends the main loop. Any thread but the main one.
void stopComposition(bool isBeingReplaced);

/// Callbacks run in order, in the background, at a stop that is no replacement. Ignored before the start. Any thread.
void qozAddCompositionFiniCallback(QozCompositionFiniCallback callback);

/// Closes the channels, after the main loop has ended. Main thread.
void qozFini();
}

namespace qoz::runtime {

/// From now on, fini callbacks are added to `list`; if that is null, to a new list. Returns the one in use.
QozCompositionFiniCallbacks *collectFiniCallbacks(QozCompositionFiniCallbacks *list);

// On the control queue.
void pauseComposition();
void unpauseComposition();
bool wasStopCompositionCalled();

/// Whether the channels could not be opened, so that there never was a composition.
bool hasFailedToStart();

} // namespace qoz::runtime
