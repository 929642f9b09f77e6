// The main thread's event loop: a plain one at first, the application's once there is an application.
#pragma once

#include <pthread.h>

extern "C" {

enum QozEventLoopMode : int { QozEventLoop_WaitIndefinitely, QozEventLoop_RunOnce };

/// Recorded before `main` runs, by `QozRuntimeMain_init`.
extern pthread_t QozApp_mainThread;
void QozRuntimeMain_init();

/// One turn of the loop. Main thread.
void QozEventLoop_processEvent(QozEventLoopMode mode);

/// Ends the turn that is waiting, or else the next one. Any thread.
void QozEventLoop_break();

/// Ends the turn in which the application was made, so that the next one serves the application's events.
void QozEventLoop_switchToAppMode();

/// False while the user is being asked something, such as where to save a movie. Any thread.
bool QozEventLoop_mayBeTerminated();

/// The flags of timers: 1, since every timer here is strict and none is deferred to save power.
unsigned long QozEventLoop_getDispatchStrictMask();
}
