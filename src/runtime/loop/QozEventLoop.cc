/*
 * Passes requests to run, wake or question the main loop on to the platform layer.
 */
#include "runtime/loop/QozEventLoop.h"

#include "platform/core/MainLoop.h"

using namespace qoz;

pthread_t QozApp_mainThread;

// In an executable, constructors run on the thread that goes on to enter `main`.
[[gnu::constructor]] void QozRuntimeMain_init()
{
    QozApp_mainThread = pthread_self();
}

void QozEventLoop_processEvent(QozEventLoopMode mode)
{
    platform::runMainLoopTurn(mode == QozEventLoop_WaitIndefinitely);
}

void QozEventLoop_break()
{
    platform::wakeMainLoop();
}

void QozEventLoop_switchToAppMode()
{
    platform::wakeMainLoop();
}

bool QozEventLoop_mayBeTerminated()
{
    return !platform::isModalDialogOpen();
}

unsigned long QozEventLoop_getDispatchStrictMask()
{
    return 1;
}
