/*
 * Turns each log call into one line for standard error and the system log, and into a timed entry
 * of a history of 20. The history is joined into a single text that the crash report points to, so
 * a core dump holds it ready to read. Elapsed times count from a start that a constructor function
 * sets before main.
 */
#include "base/QozLog.h"

#include "base/Strings.h"
#include "platform/core/Immortal.h"
#include "platform/core/Process.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/Timer.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

using namespace qoz;

// Only `message` is ever filled in, and it stays null until the first line is logged.
[[gnu::section("__crash_info")]] QozCrashAnnotation QozCrashReport = {.version = 4};
double QozLogStartTime;
char *QozLogHistory[20];

namespace {

/// Takes a length-prefixed name ("3abc") off the front of `text`; empty if there is none.
std::string_view takeCountedName(std::string_view &text)
{
    // "3abcdef" gives "abc" and leaves "def". Without leading digits the length stays 0 and `text`
    // is unchanged; a count beyond the end is cut to what is there.
    size_t length = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), length).ptr - text.data());
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(name.size());
    return name;
}

/// The function that a compiler-named block lies in, given what follows the name's two underscores.
std::string_view blockOwner(std::string_view block)
{
    std::string_view rest = block;
    std::string_view owner = takeCountedName(rest);
    // Without a count, the owner is what precedes the last underscore.
    if (owner.empty())
        owner = block.substr(0, block.rfind('_'));
    if (!owner.starts_with("_ZN"))
        return owner;

    // A nested C++ name is a run of counted parts, of which the last is the function:
    // "_ZN3qoz3runEv" yields "qoz", then "run", and stops at "Ev".
    rest = owner.substr(3);
    owner = {};
    for (auto component = takeCountedName(rest); !component.empty(); component = takeCountedName(rest))
        owner = component;
    return owner;
}

std::string tidyFunctionName(std::string_view name)
{
    if (name.starts_with("__"))
        name = blockOwner(name.substr(2));
    // A name ending in a bracket, as Objective-C methods have, gets no parentheses.
    return std::string{name} + (name.ends_with(']') ? "" : "()");
}

void remember(const std::string &line)
{
    static Immortal<platform::SerialQueue> QozLogHistoryQueue{"QozLogHistory"};
    static Immortal<std::string> report;

    // Any thread may log, so the history and the report are touched only within this queue.
    QozLogHistoryQueue->sync([&] {
        // Slots fill from the front, so the first null is the next free one. When all are taken,
        // the oldest line is freed, the others move down one, and shift_left returns the last
        // slot, whose stale pointer is then overwritten.
        char **slot = std::ranges::find(QozLogHistory, nullptr);
        if (slot == std::end(QozLogHistory)) {
            std::free(QozLogHistory[0]);
            slot = std::shift_left(std::begin(QozLogHistory), std::end(QozLogHistory), 1);
        }
        *slot = copyString(line);

        *report = QozLogHistory[0];
        std::for_each(QozLogHistory + 1, slot + 1, [](const char *entry) { report->append("\n").append(entry); });
        QozCrashReport.message = report->c_str();
    });
}

} // namespace

void QozLog(const char *file, unsigned int line, const char *function, const char *format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string message = formatList(format, values);
    va_end(values);

    const std::string name = tidyFunctionName(orElse(function));
    const std::string_view path = orElse(file);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const char *fileName = path.data() + (path.rfind('/') + 1);
    const double time = QozLogGetElapsedTime();

    // Each process has its own colour, so that the lines of a runner and its composition can be told apart.
    const int process = getpid();
    // The colour lies between 19 and 230: process 1000 leaves 152 and gets 171.
    std::fprintf(stderr, "\033[38;5;%dm# pid=%d  t=%8.4fs %27s:%-4u  %41s \t%s\033[0m\n", process % 212 + 19, process,
                 time, fileName, line, name.c_str(), message.c_str());

    const std::string entry = qoz::format("%s:%u  %s  %s", fileName, line, name.c_str(), message.c_str());
    platform::writeToSystemLog(entry);
    remember(qoz::format("t=%8.4fs  %s", time, entry.c_str()));
}

[[gnu::constructor]] void QozLog_init()
{
    QozLogStartTime = QozLogGetTime();
}

double QozLogGetTime()
{
    return platform::Seconds{platform::Clock::now().time_since_epoch()}.count();
}

double QozLogGetElapsedTime()
{
    return QozLogGetTime() - QozLogStartTime;
}

bool QozIsDebugEnabled()
{
    static const bool isEnabled = platform::readBooleanPreference("qoz/editor", "debug");
    return isEnabled;
}

void QozLog_backtrace()
{
    void *addresses[100];
    const int depth = backtrace(addresses, std::size(addresses));
    // The array and its strings are one malloc'd block, so a single free releases both. Frame 0 is
    // this function and is skipped.
    const std::unique_ptr<char *, Free> frames{backtrace_symbols(addresses, depth)};
    for (int frame = 1; frames && frame < depth; ++frame)
        std::fprintf(stderr, "%s\n", frames.get()[frame]);
}

std::string qoz::callerName(std::string_view name, std::string_view signature)
{
    if (name != "operator()")
        return std::string{name};
    // "void qoz::run(int)::<lambda()>" is cut at the first parenthesis to "void qoz::run", and
    // what follows the last colon or blank is "run".
    const std::string_view qualified = signature.substr(0, signature.find('('));
    return std::string{qualified.substr(qualified.find_last_of(": ") + 1)};
}
