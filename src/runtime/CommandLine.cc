// From the command line to a running composition.

#include "base/Licenses.h"
#include "platform/core/Process.h"
#include "runtime/QozRuntime.h"

#include <getopt.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace qoz;

namespace {

// Each value is what `getopt_long` returns for the option and also its index in `Given`.
// `licenses` must stay last, since it sizes that array.
enum Option { help = 1, control, telemetry, startPaused, loader, runnerPipe, continueIfRunnerDies, licenses };

constexpr option options[] = {
    {"help", no_argument, nullptr, help},
    {"qoz-control", required_argument, nullptr, control},
    {"qoz-telemetry", required_argument, nullptr, telemetry},
    {"qoz-pause", no_argument, nullptr, startPaused},
    {"qoz-loader", required_argument, nullptr, loader},
    {"qoz-runner-pipe", required_argument, nullptr, runnerPipe},
    {"qoz-continue-if-runner-dies", no_argument, nullptr, continueIfRunnerDies},
    {"qoz-licenses", no_argument, nullptr, licenses},
    {},
};

/// For each option, its last argument: empty if it takes none, null if it was not given.
using Given = std::array<const char *, licenses + 1>;

// Takes its own copy of the list because it appends to it and `getopt_long` may reorder it. A
// repeated option overwrites its slot: after `--qoz-control a --qoz-control b`, `given[control]`
// is "b".
Given parse(std::vector<char *> arguments)
{
    const int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    Given given{};
    // `getopt_long` returns '?' for an unknown option or a missing argument, after printing a
    // message. Parsing then goes on, so such an option doesn't prevent the start.
    for (int found; (found = getopt_long(count, arguments.data(), "", options, nullptr)) != -1;)
        if (found != '?')
            given.at(found) = optarg ? optarg : "";
    return given;
}

void printUsage(const char *program)
{
    std::printf("Usage: %s [options]\n"
                "Options:\n"
                "  --help                                   Display this information.\n"
                "  --qoz-licenses                           Display license information.\n",
                program);
}

void printLicenses()
{
    std::puts("This composition may include software licensed under the following terms:\n");
    const std::vector<License> found = readLicenses();
    for (const License &license : found) {
        std::printf("=== %s =====================================================\n\n", license.fileName.c_str());
        std::fwrite(license.text.data(), 1, license.text.size(), stdout);
        if (license.isReadable)
            std::puts("\n\n");
    }
    if (found.empty())
        std::puts("(No license information found.)");
}

} // namespace

void qozInit(int argc, char **argv)
{
    // A system that launches the program as an application adds a process serial number.
    std::vector<char *> arguments(argv, argv + argc);
    // Removed before parsing, since `getopt_long` would take the argument for a cluster of unknown
    // short options.
    const bool wasLaunchedBySystem =
        std::erase_if(arguments, [](std::string_view argument) { return argument.starts_with("-psn_"); });
    const Given given = parse(std::move(arguments));

    if (given[help] || given[licenses]) {
        given[help] ? printUsage(argv[0]) : printLicenses();
        std::exit(0);
    }

    // The list must exist before `QozApp_init` runs, because a callback that is added while there
    // is none is dropped. Passing the same list on keeps `qozInitInProcess` from replacing it with
    // a new one.
    QozCompositionFiniCallbacks *finiCallbacks = runtime::collectFiniCallbacks(nullptr);
    if (auto *initApplication = platform::findSymbol<void()>("QozApp_init"); initApplication && wasLaunchedBySystem)
        initApplication();
    // Flags are passed as pointers that turn into `bool`: an option given without an argument
    // holds "", which is not null and so counts as true.
    qozInitInProcess(nullptr, given[control], given[telemetry], given[startPaused],
                     given[runnerPipe] ? std::atoi(given[runnerPipe]) : -1, given[continueIfRunnerDies], finiCallbacks);
}
