/*
 * Checks that a descriptor is open, and waits on it in the background until it ends or yields
 * something.
 */
#include "runtime/RunnerPipe.h"

#include "base/QozLog.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qoz::runtime {
namespace {

void logFailure(int descriptor, int code)
{
    QOZ_LOG("Couldn't watch the runner's pipe (%d), so its end will go unnoticed: %s", descriptor, std::strerror(code));
}

} // namespace

bool isRunnerPipeOpen(int descriptor)
{
    if (fcntl(descriptor, F_GETFD) != -1)
        return true;
    logFailure(descriptor, errno);
    return false;
}

void watchRunnerPipe(int descriptor, platform::Work onGone)
{
    platform::runInBackground([descriptor, onGone = std::move(onGone)] {
        // End of file gives 0 and a byte gives 1, so both leave the loop; only errors enter it.
        for (char byte; read(descriptor, &byte, 1) < 0;) {
            if (errno != EINTR && errno != EAGAIN)
                return logFailure(descriptor, errno);
            // A non-blocking pipe with nothing to read gives EAGAIN; sleeping here without a time
            // limit avoids a busy loop.
            pollfd pipe = {.fd = descriptor, .events = POLLIN};
            poll(&pipe, 1, -1);
        }
        onGone();
    });
}

} // namespace qoz::runtime
