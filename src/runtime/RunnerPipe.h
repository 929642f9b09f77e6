// Noticing that the runner is gone, by a pipe whose other end it holds.
#pragma once

#include "platform/core/Work.h"

namespace qoz::runtime {

/// Logs if it is not.
bool isRunnerPipeOpen(int descriptor);

/// Calls `onGone` in the background when the pipe ends or yields a byte. If it cannot be read, logs and gives up.
void watchRunnerPipe(int descriptor, platform::Work onGone);

} // namespace qoz::runtime
