/*
 * Starts a recording with a key press, asks for a stop while the save panel is open, and checks
 * that the reply waits for the saved movie.
 */
#include "Application.h"

#include <future>

using namespace qoz::test;

TEST(Recording, AStopWaitsPastItsTimeOutUntilTheMovieIsSaved)
{
    const ScratchFolder folder;
    std::filesystem::current_path(folder / ""); // Where the panel opens.
    // Set before the program starts, which inherits both folders; a new file here then tells that
    // recording has begun.
    setenv("TMPDIR", (folder / "").c_str(), true);
    Application application;
    ASSERT_TRUE(application.isAnimating());
    const auto fileCount = [] { return std::distance(std::filesystem::directory_iterator{"."}, {}); };
    const auto before = fileCount();
    DesktopWindow::await(windowTitle).press("ctrl+alt+e");
    ASSERT_TRUE(eventually([&] { return fileCount() > before; }));

    // Long enough for a busy machine to get as far as closing the window.
    constexpr int timeOut = 3;
    // ask blocks until the reply, so another thread waits while this one works the panel.
    auto reply = std::async(std::launch::async, [&] { return application.ask(QozControlStop, timeOut, false); });
    const DesktopWindow panel = DesktopWindow::await("Save Movie");
    EXPECT_FALSE(DesktopWindow::find(windowTitle));
    EXPECT_EQ(reply.wait_for(std::chrono::seconds{timeOut} + 500ms), std::future_status::timeout);

    panel.type("ring\n");
    EXPECT_EQ(reply.get(), message(QozControlStop));
    EXPECT_EQ(application.process.wait(), 0);
    EXPECT_EQ(run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 ring.mov"),
              "h264,1024,768\n");
}
