// Running work in the background, on a process-wide pool of threads.
#pragma once

#include <functional>

namespace qoz::platform {

using Work = std::function<void()>;

/// Runs `work` on a pool thread. The work may block for as long as it likes: the pool grows rather than starves,
/// and shrinks again when threads stay idle.
void runInBackground(Work work);

} // namespace qoz::platform
