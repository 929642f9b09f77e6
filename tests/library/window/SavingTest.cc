/*
 * Tests the saving of a recorded movie by driving the desktop: key presses, the save panel and
 * alerts. The fixture begins a recording, so a test's first ctrl+alt+e ends it and brings up the
 * panel, and the next one begins another. The movie grows in `temporary` and is saved to `folder`;
 * the tests look into both to see that nothing gets lost or left behind.
 */
#include "TestWindow.h"
#include "platform/core/MainLoop.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

using namespace qoz;
using namespace qoz::test;
using namespace testing;
namespace fs = std::filesystem;

namespace {

fs::path makeFolder(const std::string &parent)
{
    return mkdtemp((parent + "/saving-XXXXXX").data());
}

/// Has begun a recording. The temporary folder lies on another file system than the one that movies are saved to.
struct Saving : Test {
    // TMPDIR and the current folder have to be set before the recording starts, since they decide
    // where the movie grows and where the panel opens.
    Saving()
    {
        setenv("TMPDIR", temporary.c_str(), true);
        fs::current_path(folder); // Where the panel opens.
        window.emplace();
        window->set(R"({"width":161,"height":121})");
        window->animate();
        window->onDesktop.press("ctrl+alt+e");
        EXPECT_TRUE(eventually([&] { return !fs::is_empty(temporary); }));
        awaitFrames(10);
    }

    ~Saving() override
    {
        fs::remove_all(temporary);
        fs::remove_all(folder);
    }

    void awaitFrames(int count) const
    {
        const int goal = window->draws + count;
        EXPECT_TRUE(eventually([&] { return window->draws >= goal; }));
    }

    // Needs a file in `temporary`, as there is no entry to dereference otherwise.
    fs::path temporaryMovie() const
    {
        return fs::directory_iterator
        {
            temporary
            } -> path();
    }

    /// Alerts have the title of the window.
    static void dismissAlert() { DesktopWindow::await(applicationName).press("Return"); }

    static void saveAs(const std::string &name) { DesktopWindow::await("Save Movie").type(name + '\n'); }

    static bool isOver()
    {
        return eventually([] { return !platform::isModalDialogOpen(); });
    }

    // Gives codec and size as one line, such as "h264,161,121". The quotes let the path contain
    // spaces.
    static std::string probe(const fs::path &movie)
    {
        return run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 '" + movie.string()
                   + "'");
    }

    // Both are made before the constructor's body changes the current folder. A rename can't cross
    // file systems, so saving has to copy the movie.
    const fs::path temporary = makeFolder("/dev/shm"), folder = makeFolder(fs::current_path());
    std::optional<TestWindow> window;
};

} // namespace

TEST_F(Saving, LeavesFullScreenCompletesTheNameAndReplacesWithConsent)
{
    std::ofstream{folder / "take 1.5.mov"} << "old";
    EXPECT_EQ(fs::status(temporaryMovie()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    window->set(R"({"fullScreen":true})");
    window->onDesktop.press("ctrl+alt+e");
    const DesktopWindow panel = DesktopWindow::await("Save Movie");
    EXPECT_THAT(window->contentSize(), Pair(161, 121));
    EXPECT_TRUE(platform::isModalDialogOpen());
    awaitFrames(3);

    // The ".5" must not pass for an extension: the name becomes "take 1.5.mov", which exists, so
    // consent is asked.
    saveAs("take 1.5");
    // The question has the same title as the panel, so a changed id tells them apart.
    EXPECT_TRUE(eventually([&] { return DesktopWindow::find("Save Movie").id() != panel.id(); }));
    DesktopWindow::await("Save Movie").press("alt+y");
    ASSERT_TRUE(isOver());
    EXPECT_EQ(probe(folder / "take 1.5.mov"), "h264,161,121\n");
    EXPECT_EQ(std::distance(fs::directory_iterator{folder}, {}), 1);
    EXPECT_TRUE(fs::is_empty(temporary));
}

TEST_F(Saving, QuittingOffersTheMovieWhenTheWindowIsGone)
{
    QozWindowOpenGl_disableTriggers(*window);
    QozWindowOpenGl_close(*window);
    window.reset();
    EXPECT_TRUE(platform::isModalDialogOpen());

    // Runs on another thread because this one has to answer the panel meanwhile; get() then waits
    // for the callback to end.
    auto fini = std::async(std::launch::async, finiCallback.load());
    saveAs("last.mov");
    fini.get();
    EXPECT_EQ(probe(folder / "last.mov"), "h264,161,121\n");
    EXPECT_FALSE(platform::isModalDialogOpen());
}

TEST_F(Saving, AStopUnderTheOpenPanelLeavesItWorking)
{
    window->onDesktop.press("ctrl+alt+e");
    DesktopWindow::await("Save Movie");
    window.reset();
    // Called on this very thread, so it has to return while the panel is still unanswered, or
    // saveAs would never run.
    finiCallback.load()();
    saveAs("late");
    ASSERT_TRUE(isOver());
    EXPECT_EQ(probe(folder / "late.mov"), "h264,161,121\n");
}

TEST_F(Saving, AfterACancelOrAFailureTheMovieStaysAndTheLogSaysWhere)
{
    const auto cancel = [] { DesktopWindow::await("Save Movie").press("Escape"); };
    const auto fail = [] {
        saveAs("/sys/movie");
        dismissAlert();
    };
    // Renames the window, so that dismissAlert, which looks for the application's name, finds the
    // alert instead.
    window->set(R"({"title":"recorded"})");
    // The plus signs turn both lambdas into function pointers, which gives the list one element
    // type.
    for (const auto &answer : {+cancel, +fail}) {
        ASSERT_TRUE(eventually([&] { return !fs::is_empty(temporary); }));
        const std::string log = logOf([&] {
            window->onDesktop.press("ctrl+alt+e");
            answer();
            EXPECT_TRUE(isOver());
        });
        EXPECT_THAT(log, HasSubstr(temporaryMovie()));
        EXPECT_EQ(probe(temporaryMovie()), "h264,161,121\n");
        fs::remove(temporaryMovie());
        window->onDesktop.press("ctrl+alt+e");
    }
}

TEST_F(Saving, AFullDiskSpoilsNoFileAndOffersNoBadMovie)
{
    const auto limitFiles = [](rlim_t bytes) {
        // The hard limit stays infinite, so that the soft one can be raised again at the end.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ofstream{folder / "kept.mov"} << "old";
    window->set(R"({"title":"recorded"})");
    window->onDesktop.press("ctrl+alt+e");
    const DesktopWindow panel = DesktopWindow::await("Save Movie");
    saveAs("kept");
    EXPECT_TRUE(eventually([&] { return DesktopWindow::find("Save Movie").id() != panel.id(); }));
    // Set after the recording has ended, so it is the saving that fails, once it gets past 100
    // bytes.
    limitFiles(100);
    DesktopWindow::await("Save Movie").press("alt+y");
    dismissAlert();
    DesktopWindow::await("Save Movie").press("Escape");
    ASSERT_TRUE(isOver());
    EXPECT_EQ(fs::file_size(folder / "kept.mov"), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator{folder}, {}), 1);

    // With the limit still in force the new recording itself fails, so an alert comes in place of
    // the panel.
    window->onDesktop.press("ctrl+alt+e ctrl+alt+e");
    dismissAlert();
    EXPECT_TRUE(isOver());
    limitFiles(RLIM_INFINITY);
}
