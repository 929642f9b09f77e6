// Getting onto the main thread, where the application and its windows live.
#pragma once

#include <functional>

extern "C" {

bool QozApp_isMainThread();

/// Returns when `work` has run. The caller must hold nothing that the main thread is waiting for.
void QozApp_executeOnMainThread(const std::function<void()> &work);
}
