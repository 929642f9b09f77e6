/*
 * Checks the text that logging writes and what the process remembers of it. Most tests run a
 * lambda under `logOf` and match the captured output; the others look at the crash report that
 * logging fills, or at the debug preference. The report and the preference outlive a single test,
 * so an earlier use in the same process can affect a later one.
 */
#include "base/QozLog.h"
#include "harness/Harness.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

// Only the start and the end of the line are compared, because the time between them differs from
// run to run.
TEST(Log, WritesOneColouredLine)
{
    // The format takes printf arguments: `%d%%` with 5 becomes `5%`.
    const std::string line = logOf([] { QozLog("a/b/File.cc", 12, "function", "%d%%", 5); });
    // The colour depends on the process, so the lines of two processes can be told apart. It lies
    // between 19 and 230: process 1000 gives 1000 % 212 + 19 = 171.
    EXPECT_THAT(line, StartsWith(format("\033[38;5;%dm# pid=%d  t=", getpid() % 212 + 19, getpid())));
    // The path is cut to its last component and right-aligned in 27 columns; the function gets its
    // parentheses and is right-aligned in 41.
    EXPECT_THAT(line, EndsWith(format("s %27s:12    %41s \t5%%\033[0m\n", "File.cc", "function()")));
}

TEST(Log, TidiesFunctionNames)
{
    // Objective-C names keep their brackets and get no parentheses. C++ names are demangled and
    // lose their scope: `_ZN4Pool3getEv` is `Pool::get()`, which is logged as `get()`. Block
    // prefixes, suffixes and numbers go.
    const std::pair<const char *, std::string> cases[] = {
        {"-[View draw]", "-[View draw]"}, {"__12-[View draw]_block_invoke", "-[View draw]"},
        {"__start_2", "start()"},         {"___ZN4Pool3getEv_block", "get()"},
        {"__99short", "short()"},
    };
    // The space before the name and the space and tab after it pin both ends, so a leftover prefix
    // such as `Pool::` would not match. The init capture turns the structured binding into an
    // ordinary variable, as some compilers cannot capture a binding itself.
    for (const auto &[name, tidy] : cases)
        EXPECT_THAT(logOf([name = name] { QozLog("f", 1, name, "x"); }), HasSubstr(" " + tidy + " \tx"));
    // Inside a lambda the log names the enclosing function, which is what this line checks.
    // NOLINTNEXTLINE(bugprone-lambda-function-name)
    EXPECT_THAT(logOf([] { QOZ_LOG("x"); }), HasSubstr(" TestBody() \tx"));
}

TEST(Log, KeepsTheLastTwentyLinesForACrashReport)
{
    // One line more than the report holds, so that the first has to drop out.
    logOf([] {
        for (int i = 1; i <= 21; ++i)
            QozLog("f", 1, "g", "message %d", i);
    });
    // The pattern must match the whole report: message 2, then 18 lines, then message 21, which
    // makes 20. The last line has no line break after it.
    EXPECT_THAT(QozCrashReport.message,
                MatchesRegex("t=[ .0-9]+s  f:1  g\\(\\)  message 2\n([^\n]+\n){18}[^\n]+message 21"));
}

TEST(Log, ReadsTheDebugPreferenceOnce)
{
    // The process number keeps test runs at the same time out of each other's directory.
    const std::filesystem::path home = TempDir() + format("qoz-preferences-%d", getpid());
    create_directories(home / "qoz");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read. The other key and the spaces around `=` test the parsing as well.
    std::ofstream{home / "qoz/editor.conf"} << "other=false\ndebug = true\n";
    // This has to come before the first call of `QozIsDebugEnabled` in the process, since the
    // answer is kept from then on. The variable stays set afterwards.
    setenv("XDG_CONFIG_HOME", home.c_str(), true);
    EXPECT_TRUE(QozIsDebugEnabled());
    // With the file gone, a second true can only come from the remembered answer.
    remove_all(home);
    EXPECT_TRUE(QozIsDebugEnabled());
}
