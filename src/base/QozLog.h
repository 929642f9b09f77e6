// The one log of the program: standard error, the system log, and the last lines kept for a core dump.
#pragma once

#include <string>
#include <string_view>

/// Logs a printf-style message with the position of the call. Any thread.
#define QOZ_LOG(...) QozLog(__FILE__, __LINE__, qoz::callerName(__func__, __PRETTY_FUNCTION__).c_str(), __VA_ARGS__)

extern "C" {

/// What a post-mortem debugger finds: `print QozCrashReport.message` shows the last 20 log lines.
struct QozCrashAnnotation {
    unsigned long version;
    const char *message, *signature, *backtrace, *message2, *thread, *dialogMode;
};

extern QozCrashAnnotation QozCrashReport;
extern double QozLogStartTime;

/// The lines of the crash report, oldest first; the unused slots are null.
extern char *QozLogHistory[20];

[[gnu::format(printf, 4, 5)]] void QozLog(const char *file, unsigned int line, const char *function, const char *format,
                                          ...);

/// Sets the log's time zero. Runs by itself before `main`.
void QozLog_init();

/// Seconds on a monotonic clock whose zero is arbitrary.
double QozLogGetTime();

/// Seconds since the process started.
double QozLogGetElapsedTime();

/// The "debug" preference, as it was when first asked for.
bool QozIsDebugEnabled();

/// Prints the caller's stack to standard error.
void QozLog_backtrace();
}

namespace qoz {

/// `name`; or for a lambda, which has none, the name of the function around it as its `signature` gives it.
std::string callerName(std::string_view name, std::string_view signature);

} // namespace qoz
