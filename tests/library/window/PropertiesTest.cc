/*
 * Sends properties as JSON to a real window and checks what then appears on the screen, in the log
 * or in the title. A string may hold several objects, separated by commas, which take effect in
 * that order. walk chains steps on one window, so an expectation can depend on the steps before
 * it. Expected areas are in pixels on a desktop of 1920 by 1200. Screen layout and scale factors
 * are set before the window is made.
 */
#include "TestWindow.h"
#include "library/app/MainThread.h"
#include "library/window/QozScreenCommon.h"

#include <set>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

using WindowProperties = LeakChecked;

struct Step {
    const char *properties;
    Area shown;
};

/// Each step starts where the one before left the window.
void walk(const TestWindow &window, std::initializer_list<Step> steps)
{
    for (const auto &[properties, shown] : steps) {
        SCOPED_TRACE(properties);
        window.set(properties);
        EXPECT_THAT(window.contentSize(), Pair(shown.width, shown.height));
        // A failed step ends the walk, as the later ones build on it. ASSERT leaves just this
        // function, and the calling test goes on.
        ASSERT_TRUE(window.shows(shown));
    }
}

} // namespace

TEST_F(WindowProperties, PlaceSizeAndLetterboxTheContent)
{
    // On the full screen the content keeps its ratio and is centred: at 2, a width of 1920 gives a
    // height of 960 with (1200 - 960) / 2 = 120 above it. A size or place set meanwhile shows once
    // full screen ends. A window that can't be resized keeps its 640 by 480 there. Off the full
    // screen, a size overrides an earlier ratio, and too small a one becomes 16 by 16.
    walk(TestWindow{},
         {
             {R"({"left":300,"top":200})", {300, 200, 1024, 768}},
             {R"({"aspectRatio":1.7777777})", {300, 200, 1024, 576}},
             {R"({"aspectRatio":2},{"fullScreen":true})", {0, 120, 1920, 960}},
             {R"({"aspectRatio":1.25})", {210, 0, 1500, 1200}},
             {R"({"aspectRatioReset":true})", {0, 0, 1920, 1200}},
             {R"({"width":641,"height":481},{"left":0,"top":0})", {0, 0, 1920, 1200}},
             {R"({"fullScreen":false})", {0, 0, 641, 481}},
             {R"({"left":50,"top":100},{"resizable":false},{"width":640,"height":480})", {50, 100, 640, 480}},
             {R"({"fullScreen":true})", {640, 360, 640, 480}},
             {R"({"fullScreen":false},{"fullScreen":true},{"fullScreen":false})", {50, 100, 640, 480}},
             {R"({"resizable":true},{"aspectRatio":2},{"width":300,"height":300})", {50, 100, 300, 300}},
             {R"({"width":0,"height":3})", {50, 100, 16, 16}},
         });
}

TEST_F(WindowProperties, CountInPointsOrPixelsAtAScaleOfTwo)
{
    // Qt reads this as it starts up, so it comes before the window.
    setenv("QT_SCALE_FACTOR", "2", true);
    TestWindow window;
    EXPECT_EQ(window.scale, 2);
    // Its 1536 pixels are more than the screen's height, but the title bar comes onto the screen.
    EXPECT_TRUE(eventually([&] { return window.onDesktop.area().y > 0; })) << window.onDesktop.area().y;
    EXPECT_THAT(window.contentSize(), Pair(2048, 1536));
    // Numbers count points unless the unit says pixels: 400 by 300 points cover 800 by 600 pixels
    // here. In the last step the fixed width of 400 pixels is centred, (1920 - 400) / 2 = 760.
    walk(window, {
                     {R"({"width":400,"height":300},{"left":100,"top":75})", {200, 150, 800, 600}},
                     {R"({"width":400,"height":300,"unit":"pixels"},{"left":300,"top":200,"unit":"pixels"})",
                      {300, 200, 400, 300}},
                     {R"({"resizable":false},{"fullScreen":true})", {760, 450, 400, 300}},
                 });
}

TEST_F(WindowProperties, ChooseAmongTwoScreens)
{
    splitScreen();
    // Part of a name is enough, as "ef" is in "Left Panel". With "active" the window stays on the
    // right screen, where it was, and an unknown id leads to the left one. Ending full screen
    // restores the place from the first step.
    walk(TestWindow{},
         {
             {R"({"left":40,"top":100},{"fullScreen":true,"screen":{"type":"secondary"}})", {1120, 0, 800, 600}},
             {R"({"fullScreen":true,"screen":{"type":"match-name","name":"ef"}})", {0, 0, 1120, 1200}},
             {R"({"fullScreen":true,"screen":{"type":"match-id","id":2}})", {1120, 0, 800, 600}},
             {R"({"fullScreen":true,"screen":{"type":"active"}})", {1120, 0, 800, 600}},
             {R"({"fullScreen":true,"screen":{"type":"match-id","id":77}})", {0, 0, 1120, 1200}},
             {R"({"fullScreen":false})", {40, 100, 1024, 768}},
         });

    const Retained screens{QozScreen_getList()};
    ASSERT_EQ(items(screens.get()).size(), 2);
    const QozScreen right = items(screens.get())[1];
    EXPECT_EQ(takeString(QozScreen_getSummary(right)), "Screen \"\"<br>800 x 600 points<br>101 x 152 DPI");
    // The origin is the lower left corner, counted upwards from the bottom of the left screen:
    // 1200 - 600 = 600.
    EXPECT_THAT(right.origin, FieldsAre(1120, 600));
    EXPECT_TRUE(QozScreen_areEqual(right, Retained{QozScreen_getSecondary()}));
    EXPECT_FALSE(QozScreen_areEqual(right, Retained{QozScreen_getPrimary()}));
    QozScreen found{};
    EXPECT_FALSE(QozScreen_realize({.type = QozScreenType_MatchName, .name = "right"}, &found));
    ASSERT_TRUE(QozScreen_realize({.type = QozScreenType_MatchName, .name = nullptr}, &found));
    EXPECT_STREQ(
        Retained { found } -> name, "Left Panel");
}

TEST_F(WindowProperties, KeepTheirUnitOnAScreenOfAnotherScale)
{
    splitScreen();
    setenv("QT_SCREEN_SCALE_FACTORS", "Left=1;Right=2", true);
    TestWindow window;
    const auto moveTo = [&](int x, float scale, int width, int height) {
        xdotool(format("windowmove %s %d 100", window.onDesktop.id().c_str(), x));
        EXPECT_TRUE(eventually([&] {
            const Area shown = Screenshot{{0, 0, 1920, 400}}.boundsOf(pink);
            return window.scale == scale && shown.width == width && shown.height == height;
        })) << window.onDesktop.drawingArea();
    };
    // At scale 2, 200 by 100 points become 400 by 200 pixels, whereas a size given in pixels stays
    // the same when the scale changes.
    window.set(R"({"width":200,"height":100})");
    moveTo(1200, 2, 400, 200);
    window.set(R"({"width":300,"height":160,"unit":"pixels"})");
    moveTo(100, 1, 300, 160);
}

TEST_F(WindowProperties, AnAspectLockFitsTheScreenAndIsReportedOnce)
{
    TestWindow window;
    window.set(R"({"left":300,"top":50})");
    window.animate();
    for (auto [width, height] : {std::pair{1024, 2048}, {1024, 2048}})
        QozWindowOpenGl_setAspectRatio(window, width, height);
    QozApp_executeOnMainThread([] {});
    // A height of 2048 doesn't fit a screen of 1200, so the window takes about what a title bar
    // leaves. The tolerance allows for the height of that bar.
    EXPECT_NEAR(window.contentSize().second, 1160, 20);
    EXPECT_NEAR(QozWindowReference_getAspectRatio(window), .5, .001);
    EXPECT_EQ(showings, 2);

    // That resize was not the user's, so the width need not stay.
    QozWindowOpenGl_setAspectRatio(window, 320, 200);
    EXPECT_TRUE(eventually([&] { return window.contentSize().first == 320; }));
}

TEST_F(WindowProperties, WhatCannotBeHadIsLoggedAndChangesNothing)
{
    TestWindow window;
    window.set(R"({"left":300,"top":200})");
    const std::pair<const char *, const char *> cases[] = {
        {R"({"width":-1,"height":480})", "Error: Couldn't change window size to -1x480: "},
        {R"({"width":640,"height":9223372036854775807})", "size to 640x9223372036854775807: "},
        {R"({"width":20000,"height":20,"unit":"pixels"})", "size to 20000x20: "},
        {R"({"aspectRatio":0.00005})",
         "Error: Couldn't change window aspect ratio to 5e-05 since it's unrealistically narrow."},
        {R"({"aspectRatio":20000})", "aspect ratio to 20000 since"},
        {R"({"aspectRatio":NaN})", "nan since"},
    };
    for (const auto &[properties, message] : cases)
        EXPECT_THAT(logOf([&, text = properties] { window.set(text); }), HasSubstr(message));
    EXPECT_TRUE(window.shows({300, 200, 1024, 768}));

    // Extremes that are allowed leave a window that still works.
    window.set(R"({"left":-9223372036854775808,"top":9223372036854775807},{"aspectRatio":10000},{"fullScreen":true},
                  {"aspectRatio":0.0001},{"fullScreen":false},{"aspectRatioReset":1},{"width":64,"height":48},{"left":9,"top":90})");
    // The later steps take back the extremes: full screen ends, the ratio is reset, and size and
    // place are set anew.
    EXPECT_TRUE(window.shows({9, 90, 64, 48}));
}

TEST_F(WindowProperties, TitlesAreShownAsTheyAre)
{
    TestWindow window;
    // Neither the printf placeholder nor "[*]", where Qt would put its mark for a modified
    // document, may be interpreted.
    for (auto [properties, title] : {std::pair{R"({"title":"A"},{"title":"%s [*] ü"},{"resizable":false})", "%s [*] ü"},
                                     {R"({"title":null})", ""}}) {
        window.set(properties);
        EXPECT_EQ(DesktopWindow::await(title).id(), window.onDesktop.id());
    }
}

TEST_F(WindowProperties, EachCursorLooksDifferent)
{
    TestWindow window;
    xdotool("mousemove 332 732");
    const auto look = [](const char *withCursor) {
        return run(format(
            "ffmpeg -v error -probesize 32 -f x11grab -draw_mouse %s -video_size 64x64 -i $DISPLAY+300,700 -frames:v 1 -f md5 -",
            withCursor));
    };
    std::set<std::string> seen;
    for (const char *cursor : {"pointer", "crosshair", "hand-open", "hand-closed", "i-beam", "circle", "none"}) {
        window.set(format(R"({"cursor":"%s"})", cursor));
        // Only a picture not seen before counts, so each cursor must differ from all earlier ones.
        // Trying again gives the window time to change it.
        EXPECT_TRUE(eventually([&] { return seen.insert(look("1")).second; })) << cursor;
    }
    // The loop ends with "none", so drawing the cursor makes no difference here. The callback then
    // has to bring a visible one back.
    EXPECT_EQ(look("1"), look("0"));
    finiCallback.load()();
    EXPECT_TRUE(eventually([&] { return look("1") != look("0"); }));
}
