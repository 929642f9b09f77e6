// What the operating system knows of this process, and keeps for it.
#pragma once

#include "platform/core/Work.h"

#include <filesystem>
#include <string>

namespace qoz::platform {

/// The running program's file, with links resolved; empty if it cannot be told.
std::filesystem::path executablePath();

/// The exported function or variable of that name, in the program or else in any loaded library; or null.
void *findSymbol(const char *name);

template <class T>
T *findSymbol(const char *name)
{
    return reinterpret_cast<T *>(findSymbol(name));
}

/// The name that debuggers and profilers show; 15 characters at the most.
void nameThisThread(const char *name);

/// Has the allocator keep the few megabytes that each frame frees and the next one needs again. Left alone, it gives
/// them back to the system and faults them in anew. To be called before there are other threads.
void tuneAllocatorForFrames();

/// Writes a warning to the system log.
void writeToSystemLog(const std::string &message);

/// Whether the user's preferences of that domain hold the line `key=true`.
bool readBooleanPreference(const std::string &domain, const std::string &key);

/// Has the first SIGINT or SIGTERM run `quit` in the background; a second one ends the process at once.
void handleQuitSignals(Work quit);

} // namespace qoz::platform
