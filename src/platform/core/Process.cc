/*
 * Wraps services of Linux and glibc that concern the whole process: paths, symbols, thread names,
 * allocator, log, preferences and quit signals. A quit signal takes two steps: the handler merely
 * posts a semaphore, and a thread waiting on it runs the actual work, which could not run inside a
 * handler.
 */
#include "platform/core/Process.h"

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <semaphore.h>
#include <syslog.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace qoz::platform {
namespace {

constexpr int quitSignals[] = {SIGINT, SIGTERM};
sem_t quitSignalled;

void setQuitAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    // System calls that the signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : quitSignals)
        sigaction(signal, &action, nullptr);
}

void onQuitSignal(int)
{
    // The handler may run between a failed call and the reading of its `errno`, so the value is
    // put back at the end.
    const int interruptedError = errno;
    // With the default action back, a second signal ends the process even if quitting hangs.
    setQuitAction(SIG_DFL);
    // `sem_post` is among the few calls allowed in a signal handler; locking a mutex is not.
    sem_post(&quitSignalled);
    errno = interruptedError;
}

std::filesystem::path configurationFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char *folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder)
        return folder;
    const char *home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "/"} / ".config";
}

} // namespace

std::filesystem::path executablePath()
{
    // If the link cannot be read, the path is empty.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

void *findSymbol(const char *name)
{
    return dlsym(RTLD_DEFAULT, name);
}

void nameThisThread(const char *name)
{
    // Linux takes at most 15 characters; a longer name is refused and the thread keeps its old
    // one.
    pthread_setname_np(pthread_self(), name);
}

void tuneAllocatorForFrames()
{
    constexpr int megabyte = 1 << 20;
    // Blocks below 2 MiB come from the heap and can be reused without a system call. Setting a
    // threshold also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, 2 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 8 * megabyte);
    // What is kept is kept for each arena, and events wander over the pool's threads.
    mallopt(M_ARENA_MAX, 2);
}

void writeToSystemLog(const std::string &message)
{
    // The message is passed as an argument, so a percent sign in it is not taken for a format.
    syslog(LOG_USER | LOG_WARNING, "%s", message.c_str());
}

bool readBooleanPreference(const std::string &domain, const std::string &key)
{
    std::ifstream file{configurationFolder() / (domain + ".conf")};
    // A missing file ends the loop at once and gives false.
    for (std::string line; std::getline(file, line);) {
        // Blanks are removed throughout, so `key = true` matches as well; a key with a space in it
        // cannot match.
        std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        // The first match decides, even if a later line says false.
        if (line == key + "=true")
            return true;
    }
    return false;
}

// To be called once. `quit` runs on a thread of its own, not on the main thread.
void handleQuitSignals(Work quit)
{
    sem_init(&quitSignalled, 0, 0);
    std::thread{[quit = std::move(quit)] {
        nameThisThread("qoz.signals");
        // An interrupted wait returns an error without a post, so it is repeated.
        while (sem_wait(&quitSignalled) != 0) {
        }
        quit();
    }}.detach();
    // The handler is installed last, as it needs the semaphore to be initialised.
    setQuitAction(onQuitSignal);
}

} // namespace qoz::platform
