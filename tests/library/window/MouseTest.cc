#include "TestWindow.h"
#include "library/window/QozMouse.h"
#include "library/window/QozMouseStatus.h"

#include <future>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

Inbox<std::string> heard;

std::string describe(QozPoint2d point)
{
    return format("%.3g,%.3g", point.x + 0.F, point.y + 0.F);
}

template <char tag = '-'>
void hear(QozPoint2d point)
{
    heard.add((tag == '-' ? "" : std::string{tag, ' '}) + describe(point));
}

template <char tag>
void hearDrag(QozDragEvent event)
{
    heard.add(std::string{tag, ' '} + describe(event.position) + ' '
              + takeString(QozList_QozUrl_getString(event.urls)));
}

/// Moves the pointer there from one point away, as a device would. The window system tells of a device's moves
/// wherever they go, whereas "mousemove" makes the pointer jump, and only a window below it hears of that.
std::string byDevice(int x, int y)
{
    return format("mousemove %d %d mousemove_relative 1 0", x - 1, y);
}

/// The content covers the columns 400 to 800 and the rows 300 to 500: 200 pixels make one unit, from (600, 400).
struct Mouse : Test {
    Mouse()
    {
        window.set(R"({"width":401,"height":201},{"left":400,"top":300})");
        window.onDesktop.activate();
        xdotool("mousemove 600 400");
        awaitInput();
    }

    /// Returns when the application has seen all input so far.
    void awaitInput() const
    {
        const int before = stopRequests;
        xdotool("key ctrl+q");
        EXPECT_TRUE(eventually([&] { return stopRequests > before; }));
    }

    /// What the started listener reports of the input. Stops it. Moves within one step may be merged into the last.
    template <class... Steps>
    std::vector<std::string> reportsOf(const Steps &...steps) const
    {
        ((xdotool(steps), awaitInput()), ...);
        QozMouse_stopListening(listener);
        return heard.take(0);
    }

    TestWindow window;
    Retained<QozMouse> listener{QozMouse_make()};
};

} // namespace

TEST_F(Mouse, PressesAndReleasesAreFilteredByButtonKeyAndPlace)
{
    // Each button is clicked in a column of its own; the left one also with Control, Shift and Super, and in the menu
    // bar.
    const std::string input =
        "mousemove 400 300 click 1 mousemove 500 400 click 2 mousemove 800 500 click 3 "
        "mousemove 620 400 keydown ctrl click 1 keyup ctrl mousemove 640 400 keydown shift click 1 keyup shift "
        "mousemove 660 400 keydown super click 1 keyup super mousemove 780 290 click 1";
    const struct {
        QozMouseButton button;
        QozModifierKey key;
        std::vector<std::string> expected;
    } cases[] = {
        {QozMouseButton_Left, QozModifierKey_Any, {"-1,0.501", "0.1,0", "0.2,0", "0.3,0"}},
        {QozMouseButton_Any, QozModifierKey_None, {"-1,0.501", "-0.5,0", "1,-0.501"}},
        {QozMouseButton_Middle, QozModifierKey_Any, {"-0.5,0"}},
        {QozMouseButton_Right, QozModifierKey_Shift, {"0.1,0"}},
        {QozMouseButton_Any, QozModifierKey_Command, {"0.3,0"}},
        {static_cast<QozMouseButton>(4), QozModifierKey_Any, {}},
    };
    for (const auto &[button, key, expected] : cases) {
        QozMouse_startListeningForPresses(listener, hear, button, window, key);
        EXPECT_EQ(reportsOf(input), expected) << button << ", " << key;
    }

    QozMouse_startListeningForPresses(listener, hear, QozMouseButton_Left, nullptr, QozModifierKey_None);
    EXPECT_THAT(reportsOf("mousemove 410 320 click 1 mousemove 780 290 click 1"), ElementsAre("410,320"));

    const std::string dragOut = "mousemove 600 400 mousedown 1 mousemove 1000 400 mouseup 1";
    QozMouse_startListeningForReleases(listener, hear, QozMouseButton_Left, window, QozModifierKey_Any, true);
    EXPECT_THAT(reportsOf(dragOut), ElementsAre("2,0"));
    QozMouse_startListeningForReleases(listener, hear, QozMouseButton_Left, window, QozModifierKey_Any, false);
    EXPECT_THAT(reportsOf(dragOut), IsEmpty());
}

TEST_F(Mouse, MovesDragsDeltasAndScrolls)
{
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("mousemove 700 400", "mousedown 3 mousemove 1000 400 mouseup 3"),
                ElementsAre("0,0", "0.5,0", "2,0"));
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Command);
    EXPECT_THAT(reportsOf("mousemove 600 400"), IsEmpty());

    const auto drag = [&] {
        return reportsOf("mousedown 1 mousemove 700 400", "mousemove 1000 400", "mouseup 1 mousemove 600 400");
    };
    QozMouse_startListeningForDrags(listener, hear, QozMouseButton_Left, window, QozModifierKey_Any);
    EXPECT_THAT(drag(), ElementsAre("0.5,0", "2,0"));
    QozMouse_startListeningForDragsWithCallback(listener, hear<>, QozMouseButton_Left, window, QozModifierKey_Any,
                                                false);
    EXPECT_THAT(drag(), ElementsAre("0.5,0"));

    QozMouse_startListeningForDeltas(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("mousemove_relative 10 5"), ElementsAre("0.0499,-0.0249"));
    QozMouse_startListeningForDeltas(listener, hear, nullptr, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("mousemove_relative 10 5"), ElementsAre("10,5"));

    QozMouse_startListeningForScrolls(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("click 4 click 5 click 7"), ElementsAre("0,1", "0,-1", "1,0"));

    window.set(R"({"fullScreen":true})");
    QozMouse_startListeningForPresses(listener, hear, QozMouseButton_Left, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("mousemove 0 0 click 1"), ElementsAre("-1,0.625"));
}

TEST_F(Mouse, EventsOfAnotherWindowAreSkipped)
{
    TestWindow other;
    other.set(R"({"width":100,"height":100},{"left":1000,"top":300})");
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Shift);
    EXPECT_THAT(
        reportsOf("keydown shift mousemove 1050 350 click 1 mousemove 1060 350 click 1 mousemove 700 400 keyup shift"),
        ElementsAre("0.5,0"));
}

TEST_F(Mouse, MovesAndMovementAreFollowedOutsideTheWindowWithTheKeyboard)
{
    // Out to the left and up on the bare desktop, and back in: the way in counts as movement too.
    QozMouse_startListeningForDeltas(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf("mousemove_relative -- -300 0", "mousemove_relative 0 -300", "mousemove_relative 400 300"),
                ElementsAre("-1.5,0", "0,1.5", "2,-1.5"));

    // From where the pointer is: left of the content, above it, beyond its right edge and over the title bar. Then,
    // after a jump that nobody hears of, in by device, which the toolkit reports alone; and out with a button down,
    // which makes a drag of the window's.
    const int titleBar = window.onDesktop.area().y - 10;
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(
        reportsOf(byDevice(300, 400), byDevice(600, 100), byDevice(1000, 400), byDevice(600, titleBar),
                  "mousemove 1000 400", "mousemove_relative -- -300 0", "mousemove_relative 100 0",
                  "mousedown 1 mousemove_relative 300 0 mouseup 1"),
        ElementsAre("0.5,0", "-1.5,0", "0,1.5", "2,0", MatchesRegex("0,0\\.[6-9][0-9]*"), "0.5,0", "1,0", "2.5,0"));
}

TEST_F(Mouse, TheStatusFollowsThePointerOutside)
{
    QozPoint2d position{};
    QozBoolean isPressed = false;
    QozMouseStatus_use();
    for (const auto &[x, y, place] : {std::tuple{300, 400, "-1.5,0"}, {1000, 250, "2,0.752"}}) {
        xdotool(byDevice(x, y));
        EXPECT_TRUE(eventually([&] {
            return QozMouse_getStatus(&position, &isPressed, QozMouseButton_Any, window, QozModifierKey_Any)
                   && describe(position) == place;
        })) << describe(position);
    }
    QozMouseStatus_disuse();
}

TEST_F(Mouse, NothingOutsideIsReportedWhileAnotherWindowHasTheKeyboard)
{
    // Another of the application's windows, which hears of the moves outside instead.
    TestWindow other;
    other.set(R"({"title":"other"},{"width":100,"height":100},{"left":1000,"top":600})");
    EXPECT_TRUE(eventually([&] { return QozWindowReference_isFocused(other); }));
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Any);
    EXPECT_THAT(reportsOf(byDevice(300, 400), byDevice(1000, 400), "mousemove_relative -- -300 0"),
                ElementsAre("0,0", "0.5,0"));

    // Another application, which keeps the keys that would tell when the input has arrived.
    auto source = std::async(std::launch::async, run, DRAG_SOURCE);
    DesktopWindow::await("source").activate();
    EXPECT_TRUE(eventually([&] { return !QozWindowReference_isFocused(other); }));
    QozMouse_startListeningForMoves(listener, hear, window, QozModifierKey_Any);
    // Where the toolkit saw the pointer last, it would leave out the move in.
    for (const std::string &step :
         {byDevice(300, 400), byDevice(1000, 400), std::string{"mousemove_relative -- -200 0"}})
        xdotool(step);
    EXPECT_THAT(heard.take(1), ElementsAre("1,0"));
    QozMouse_stopListening(listener);
    DesktopWindow::find("source").requestClose();
    EXPECT_EQ(source.get(), "");
}

TEST_F(Mouse, ARowOfClicksIsReportedOnce)
{
    const struct {
        int clicks;
        QozMouseTrigger doubleClicked;
        std::vector<std::string> expected;
    } cases[] = {{1, hear<'2'>, {"1 0,0"}},
                 {2, hear<'2'>, {"2 0,0"}},
                 {3, hear<'2'>, {"3 0,0"}},
                 {4, hear<'2'>, {}},
                 {2, nullptr, {}}};
    for (const auto &row : cases)
        // A busy machine may click too slowly at times.
        EXPECT_TRUE(eventually([&] {
            QozMouse_startListeningForClicks(listener, hear<'1'>, row.doubleClicked, hear<'3'>, QozMouseButton_Left,
                                             window, QozModifierKey_Any);
            return reportsOf(format("click --repeat %d --delay 1 1", row.clicks)) == row.expected;
        })) << row.clicks;
}

TEST_F(Mouse, TheStatusFollowsAPressThatBeganInside)
{
    QozPoint2d position{};
    QozBoolean isPressed = false;
    const auto comesTo = [&](const char *input, QozMouseButton button, QozModifierKey key, const char *place,
                             bool expected) {
        xdotool(input);
        return eventually([&] {
            return QozMouse_getStatus(&position, &isPressed, button, window, key) && describe(position) == place
                   && isPressed == expected;
        });
    };
    QozMouseStatus_use();
    EXPECT_TRUE(comesTo("mousemove 700 400 mousedown 1", QozMouseButton_Left, QozModifierKey_None, "0.5,0", true));
    EXPECT_TRUE(comesTo("mousemove 1000 400", QozMouseButton_Any, QozModifierKey_Any, "2,0", true));
    EXPECT_TRUE(comesTo("keydown shift", QozMouseButton_Left, QozModifierKey_None, "2,0", false));
    EXPECT_TRUE(comesTo("keyup shift mousemove 1200 400", QozMouseButton_Left, QozModifierKey_Any, "3,0", false));
    EXPECT_TRUE(comesTo("mousemove 600 400 keydown ctrl", QozMouseButton_Right, QozModifierKey_Shift, "0,0", true));
    EXPECT_TRUE(comesTo("keyup ctrl mouseup 1", QozMouseButton_Any, QozModifierKey_Any, "0,0", false));

    xdotool("windowminimize " + window.onDesktop.id());
    EXPECT_TRUE(eventually(
        [&] { return !QozMouse_getStatus(&position, &isPressed, QozMouseButton_Any, nullptr, QozModifierKey_Any); }));
    QozMouseStatus_disuse();
}

TEST_F(Mouse, FilesDraggedFromAnotherApplicationFireTheDragTriggers)
{
    /// What the source makes of a drag along `path`.
    const auto drag = [](const std::string &files, const std::function<void()> &path) {
        auto outcome = std::async(std::launch::async, run, DRAG_SOURCE " " + files);
        DesktopWindow::await("source").activate();
        xdotool("mousemove 100 100 mousedown 1");
        DesktopWindow::await("dragging");
        path();
        xdotool("mouseup 1");
        return outcome.get();
    };
    const auto cross = [] { xdotool("mousemove 500 400 sleep 0.2 mousemove 600 400 sleep 0.2"); };
    const auto moveUntil = [](int x, const std::string &report) {
        // The source sends nothing until its drag is under way, and then waits for an answer to each message.
        std::vector<std::string> all;
        EXPECT_TRUE(eventually([&] {
            xdotool(format("mousemove %d 401 mousemove %d 400", x, x));
            std::ranges::copy(heard.take(0), back_inserter(all));
            return std::ranges::any_of(all, [&](const std::string &item) { return item.starts_with(report); });
        })) << report
            << " isn't in " << PrintToString(all);
    };

    EXPECT_EQ(drag("/a", cross), "refused");
    QozWindowReference_addDragCallbacks(window, hearDrag<'E'>, hearDrag<'M'>, hearDrag<'C'>, hearDrag<'X'>);
    EXPECT_EQ(drag("", cross), "refused");
    EXPECT_THAT(heard.take(0), IsEmpty());

    EXPECT_EQ(drag("/b '/a 1'",
                   [&] {
                       moveUntil(500, "E -0.5,");
                       moveUntil(1000, "X -0.5,");
                       moveUntil(600, "M 0,");
                       moveUntil(700, "M 0.5,");
                   }),
              "copied");
    std::vector<std::string> last;
    eventually([&] { return !(last = heard.take(0)).empty() && last.back().starts_with('C'); });
    EXPECT_THAT(last, Contains(AllOf(StartsWith("C 0.5,"), EndsWith(R"( ["file:\/\/\/b","file:\/\/\/a%201"])"))));
}
