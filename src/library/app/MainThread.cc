#include "library/app/MainThread.h"

#include "base/QozLog.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Process.h"

#include <pthread.h>

#include <cstdlib>

using namespace qoz;

namespace {

/// Found by name, since a host that runs the composition in its own process supplies the record.
pthread_t findMainThread()
{
    const auto *record = platform::findSymbol<pthread_t>("QozApp_mainThread");
    if (record && *record)
        return *record;
    if (record)
        QOZ_LOG("Error: QozApp_mainThread isn't set.");
    else
        QOZ_LOG("Error: Couldn't find QozApp_mainThread.");
    std::exit(1);
}

} // namespace

bool QozApp_isMainThread()
{
    static const pthread_t mainThread = findMainThread();
    return pthread_equal(mainThread, pthread_self());
}

void QozApp_executeOnMainThread(const std::function<void()> &work)
{
    if (QozApp_isMainThread())
        work();
    else
        platform::runOnMainThread(work);
}
