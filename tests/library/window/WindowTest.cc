/*
 * Tests the GL window on a desktop of 1920 × 1200 pixels: place and size, refreshes, full screen,
 * quitting, focus and reading the framebuffer. A test acts as the user or the window manager
 * through key presses and xdotool, then polls counters and screenshots, since the effects arrive
 * with a delay. Triggers are plain functions without captures, so they report through globals such
 * as `frameTimes` and `showings`.
 */
#include "TestWindow.h"
#include "library/graphics/QozImage.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "platform/gl/OpenGl.h"

#include <thread>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

using Window = LeakChecked;

Inbox<double> frameTimes;

/// Clicks a title of the menu bar, `x` pixels from its left end, and chooses the menu's first item.
void chooseFirstItem(const DesktopWindow &window, int x)
{
    // The menu bar lies 8 pixels below the window's top edge. Down moves to the first item and
    // Return chooses it.
    xdotool(format("mousemove %d %d click 1 key Down Return", window.area().x + x, window.area().y + 8));
}

} // namespace

TEST_F(Window, OpensBelowItsMenuBarAndDrawsOnlyOnRequest)
{
    TestWindow window;
    const Area area = window.onDesktop.drawingArea();
    EXPECT_EQ(window.inits, 1);
    EXPECT_THAT(window.contentSize(), Pair(1024, 768));
    EXPECT_TRUE(window.shows({area.x, area.y, 1024, 768}));
    EXPECT_LT(window.onDesktop.area().y, area.y);
    // At the bottom left, as far as the window manager's borders allow.
    EXPECT_NEAR(area.x, 0, 8);
    // The desktop is 1200 pixels high, so the top of the area is expected near 1200 - 768 = 432.
    EXPECT_NEAR(area.y, 1200 - 768, 8);

    QozWindowOpenGl_enableTriggers(
        window, [](QozWindowReference) { ++showings; }, [](QozReal time) { frameTimes.add(time); });
    // Time counts from the first refresh, which is told 0.
    EXPECT_EQ(frameTimes.take(10).at(0), 0);
    // Refreshes by themselves draw nothing: after five more, the count has to be the same.
    const int draws = window.draws;
    frameTimes.take(5);
    EXPECT_EQ(window.draws, draws);
    EXPECT_EQ(showings, 1);

    QozWindowOpenGl_disableTriggers(window);
    // Two requests made while the triggers are off must end up as a single draw.
    QozWindowOpenGl_redraw(window);
    QozWindowOpenGl_redraw(window);
    // Waits for nothing, and drops the times left over from before.
    frameTimes.take(0);
    QozWindowOpenGl_enableTriggers(window, nullptr, [](QozReal time) { frameTimes.add(time); });
    // At least 15 refreshes came before, at 0 to 14 sixtieths of a second, so a later one lies
    // beyond 14 / 60. A clock that began anew would give 0.
    EXPECT_GT(frameTimes.take(5).at(0), 14 / 60.);
    EXPECT_EQ(window.draws, draws + 1);

    QozWindowOpenGl_close(window);
    EXPECT_TRUE(window.shows({}));
    // A closed window that is still held has a context, and the function runs with that context
    // current.
    QozWindowOpenGl_executeWithWindowContext(
        window, [](QozGlContext context) { EXPECT_EQ(context, platform::GlContext::current()); });
}

TEST_F(Window, EnablingAndDisablingMayBeRepeated)
{
    TestWindow window;
    for (int i = 0; i < 2; ++i)
        QozWindowOpenGl_enableTriggers(window, nullptr, [](QozReal time) { frameTimes.add(time); });
    frameTimes.take(1);
    const std::vector<double> times = frameTimes.take(10);
    // If enabling twice doubled the trigger, two times would fall into one refresh. The factor .99
    // leaves a little room for rounding.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], 0.99 / 60);

    for (int i = 0; i < 2; ++i)
        QozWindowOpenGl_disableTriggers(window);
    frameTimes.take(0);
    // Long enough for about six refreshes, had the trigger still been on.
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(frameTimes.take(0), IsEmpty());
}

TEST_F(Window, NoFrameIsLostWhenRequestsComeNowBeforeTheDrawAndNowAfter)
{
    TestWindow window;
    window.set(R"({"width":16,"height":16})");
    static QozWindowOpenGl animated;
    animated = window;
    QozWindowOpenGl_enableTriggers(window, nullptr, [](QozReal time) {
        static bool isPrompt;
        frameTimes.add(time);
        // `isPrompt` is false at first, so the first request comes 500 µs late, the next at once,
        // and so on in turn. The late one holds the window until it has run.
        if (std::exchange(isPrompt, !isPrompt))
            QozWindowOpenGl_redraw(animated);
        else
            platform::runAfter(500us, [held = Retained{animated}] { QozWindowOpenGl_redraw(held); });
    });
    // One good stretch will do. Without the wait for the request, every second refresh draws nothing.
    EXPECT_TRUE(eventually([&] {
        frameTimes.take(0);
        const int before = window.draws;
        const size_t refreshes = frameTimes.take(20).size();
        // Of 20 refreshes 16 have to draw; losing every second one would give just 10.
        return window.draws - before >= refreshes * .8;
    }));
}

TEST_F(Window, EveryWayToQuitAsksTheCompositionToStopAndLeavesTheWindow)
{
    TestWindow window;
    window.onDesktop.press("ctrl+q");
    // The count is compared exactly, so one key press must not ask twice.
    EXPECT_TRUE(eventually([] { return stopRequests == 1; }));
    // Some window managers offer to close it all the same.
    EXPECT_FALSE(window.onDesktop.asksForClose());
    window.onDesktop.requestClose();
    EXPECT_TRUE(eventually([] { return stopRequests == 2; }));
    window.set(R"({"fullScreen":true})");
    window.onDesktop.press("ctrl+q");
    EXPECT_TRUE(eventually([] { return stopRequests == 3; }));
    // Asking the composition to stop must neither close the window nor end full screen.
    EXPECT_TRUE(window.shows({0, 0, 1920, 1200}));
}

TEST_F(Window, TheAboutPanelOpensFromTheMenuAndIsNotModal)
{
    TestWindow window;
    // At 20 pixels from the left the click meets the first title of the menu bar.
    chooseFirstItem(window.onDesktop, 20);
    const DesktopWindow about = DesktopWindow::await("About - 2 Rilk 1");
    EXPECT_FALSE(platform::isModalDialogOpen());
    about.press("Escape");
    EXPECT_TRUE(eventually([] { return !DesktopWindow::find("About - 2 Rilk 1"); }));
    EXPECT_EQ(stopRequests, 0);
}

TEST_F(Window, FullScreenComesAndGoesByKeysAndByTheWindowManager)
{
    TestWindow window;
    window.set(R"({"left":100,"top":200})");
    window.animate();
    const std::string toggle = "wmctrl -ir " + window.onDesktop.id() + " -b toggle,fullscreen";
    // The point (120, 190) lies above the drawing area's top at 200, and so in the menu bar.
    // Escape closes the menu again, after which the shortcut still has to work.
    const std::string fromMenuBar = "xdotool mousemove 120 190 click 1 key Escape ctrl+f";
    const std::pair<std::string, std::string> ways[] = {{"xdotool key ctrl+f", "xdotool key ctrl+f"},
                                                        {"xdotool key ctrl+f", "xdotool key Escape"},
                                                        {"xdotool key ctrl+f", toggle},
                                                        {toggle, "xdotool key Escape"},
                                                        {fromMenuBar, "xdotool key Escape"}};
    // xdotool sends its keys to whichever window has the focus.
    window.onDesktop.activate();
    for (const auto &[enter, leave] : ways) {
        SCOPED_TRACE(testing::Message() << enter << ", " << leave);
        run(enter);
        ASSERT_TRUE(window.shows({0, 0, 1920, 1200}));
        run(leave);
        // Besides the size, the place from before full screen has to come back.
        ASSERT_TRUE(window.shows({100, 200, 1024, 768}));
    }
}

TEST_F(Window, ShortcutsThatPileUpTakeTheirTurns)
{
    TestWindow window;
    window.set(R"({"left":100,"top":200})");
    window.onDesktop.activate();
    // Sending from the main thread keeps it from handling the first shortcut before the others are
    // queued. The two ctrl+f have to enter and leave full screen, so the window ends up where it
    // was.
    platform::runOnMainThread([] { xdotool("key ctrl+f ctrl+f ctrl+q"); });
    ASSERT_TRUE(eventually([] { return stopRequests == 1; }));
    EXPECT_TRUE(window.shows({100, 200, 1024, 768}));
}

TEST_F(Window, AMinimisedOneComesBackForFullScreen)
{
    TestWindow window;
    // Waits until the window is minimised, since the properties could otherwise come first.
    xdotool("windowminimize --sync " + window.onDesktop.id());
    window.set(R"({"resizable":true},{"fullScreen":true})"); // The first waits for the window manager's news.
    EXPECT_TRUE(window.shows({0, 0, 1920, 1200}));
}

TEST_F(Window, FollowsTheUsersMovingAndResizingWhileItDraws)
{
    TestWindow window;
    window.set(R"({"left":100,"top":200})");
    window.animate();
    xdotool("windowmove --relative " + window.onDesktop.id() + " 30 30");
    // One showing comes from the window's appearing, so a further one tells of the move.
    EXPECT_TRUE(eventually([] { return showings > 1; }));
    const Area moved = window.onDesktop.drawingArea();
    const int menuHeight = moved.y - window.onDesktop.area().y;

    std::string steps;
    // Widths jump between 400 and 880 while heights grow. The last step, 40, asks for 400 + 5 × 80
    // = 800 by 300 + 40 × 5 = 500. The menu bar's height is added because xdotool sizes the whole
    // window.
    for (int step = 0; step <= 40; ++step)
        steps += format("windowsize %s %d %d sleep 0.005 ", window.onDesktop.id().c_str(), 400 + step % 7 * 80,
                        300 + step * 5 + menuHeight);
    xdotool(steps);
    EXPECT_TRUE(window.shows({moved.x, moved.y, 800, 500}));

    // The user's width now stays, and the user's resizing keeps to the lock.
    window.set(R"({"aspectRatio":2})");
    EXPECT_THAT(window.contentSize(), Pair(800, 400));
    // The width of 600 counts, and the height follows from the lock as 600 / 2 = 300.
    xdotool("windowsize " + window.onDesktop.id() + " 600 600");
    EXPECT_TRUE(window.shows({moved.x, moved.y, 600, 300}));
    window.set(R"({"aspectRatioReset":true})");
    // However little is asked for, the drawing area keeps at least 16 × 16.
    xdotool("windowsize " + window.onDesktop.id() + " 1 1");
    EXPECT_TRUE(window.shows({moved.x, moved.y, 16, 16}));
}

TEST_F(Window, ShortcutsAndFocusFollowTheMainWindow)
{
    TestWindow first;
    // Begins at x = 1100, to the right of the second window's 1024 pixels at the left edge, so
    // that neither covers the other.
    first.set(R"({"title":"first"},{"left":1100,"top":100},{"width":100,"height":100})");
    {
        TestWindow second;
        EXPECT_TRUE(eventually([&] { return QozWindowReference_isFocused(second); }));
        first.onDesktop.activate();
        EXPECT_TRUE(eventually([&] { return QozWindowReference_isFocused(first); }));
        EXPECT_FALSE(QozWindowReference_isFocused(second));
        // One click both activates the window and opens its View menu.
        chooseFirstItem(second.onDesktop, 135);
        // The View menu's first item must act on the window just clicked, although `first` had the
        // focus.
        EXPECT_TRUE(eventually([&] { return second.contentSize().first == 1920; }));
    }
    // `second` is gone by now, so the shortcut has to reach the window that is left.
    first.onDesktop.press("ctrl+f");
    EXPECT_TRUE(eventually([&] { return first.contentSize().first == 1920; }));
}

TEST_F(Window, ItsFramebufferReadsAsTheFrameJustDrawn)
{
    TestWindow window;
    window.set(R"({"width":64,"height":48})");
    // Pink has to be on the screen first: reading the swapped frame by mistake would then give
    // pink and not green.
    ASSERT_TRUE(window.shows({window.onDesktop.drawingArea().x, window.onDesktop.drawingArea().y, 64, 48}));
    // The pink frame has been swapped; the green one only drawn, as a recording reads it.
    QozWindowOpenGl_executeWithWindowContext(window, [](QozGlContext context) {
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Retained frame{QozImage_makeFromContextFramebuffer(context)};
        // Leaves just the lambda, not the test, when there is no image.
        ASSERT_TRUE(frame.get());
        EXPECT_EQ(frame->pixelsWide, 64u);
        EXPECT_EQ(frame->pixelsHigh, 48u);
        const unsigned char *bytes = QozImage_getBuffer(frame, GL_RGBA);
        const std::vector<unsigned char> green{0, 255, 0, 255};
        for (size_t pixel = 0; bytes && pixel < size_t{64} * 48; ++pixel)
            ASSERT_EQ(std::vector(bytes + 4 * pixel, bytes + 4 * pixel + 4), green) << pixel;
    });
}

TEST_F(Window, AReferenceIsReadOnlyWhileItsWindowLives)
{
    // Outlives the window, so that the same text can be read with and without it.
    std::string text;
    {
        TestWindow window;
        text = takeString(QozWindowReference_getString(window));
        EXPECT_EQ(QozWindowReference_makeFromString(text.c_str()), window);
        EXPECT_DOUBLE_EQ(QozWindowReference_getAspectRatio(window), 4. / 3);
    }
    // Nothing about the text has changed, so the null must come from finding that the window no
    // longer lives.
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozWindowReference_makeFromString(text.c_str()), nullptr); }),
                HasSubstr("no window"));
}

TEST_F(Window, WithoutADisplayThereIsNoneAndOneLineSaysSo)
{
    unsetenv("DISPLAY");
    // Without a window the constructor doesn't wait for one on the desktop, and the TestWindow
    // converts to null.
    const std::string log = logOf([] { EXPECT_EQ(TestWindow{}, nullptr); });
    EXPECT_THAT(log, HasSubstr("Couldn't connect to a display"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST_F(Window, WithoutOpenGlThereIsNoneAndOneLineSaysSo)
{
    // Points the EGL loader to a vendor file that doesn't exist, so it finds no driver although
    // the display can be reached.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent", true);
    const std::string log = logOf([] { EXPECT_EQ(TestWindow{}, nullptr); });
    EXPECT_THAT(log, HasSubstr("no usable OpenGL"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}
