#include "platform/core/Process.h"
#include "runtime/QozRuntime.h"
#include "runtime/loop/QozEventLoop.h"

#include <csignal>

int main(int argc, char **argv)
{
    qoz::platform::tuneAllocatorForFrames();
    // A runner that dies takes our standard error with it, and that must not cut the orderly stop short.
    std::signal(SIGPIPE, SIG_IGN);
    qoz::platform::handleQuitSignals(qozStopComposition);

    qozInit(argc, argv);
    while (!isStopped)
        QozEventLoop_processEvent(QozEventLoop_WaitIndefinitely);
    qozFini();
    return qoz::runtime::hasFailedToStart() ? 1 : 0;
}
