/*
 * Runs the real program in a process of its own and judges it from outside, by port values,
 * telemetry and pixels. Each test starts an Application, steers it with ask and set, and ends by
 * stopping it and expecting 0. As the program works on by itself meanwhile, results are awaited
 * with eventually or listenUntil, or read while it is paused. Bars are expected while a Tone
 * object lives, so its scope matters.
 */
#include "composition/Plan.h"
#include "end-to-end/Application.h"
#include "runner/Tone.h"

#include <map>

using namespace qoz;
using namespace qoz::composition;
using namespace qoz::test;
using namespace testing;

namespace {

/// Whether the port comes to hold a list of that length whose 40th item is as expected.
template <class Type>
bool settlesAt(Runner &runner, const char *port, size_t count, typename Type::Value expected, double tolerance)
{
    // The port is read anew at each try. The length is checked first because index 39 needs at
    // least 40 items. For points the tolerance is a radius around the expected place.
    return eventually([&] {
        const Retained values{list::Operations<Type>::makeFromJson(json::parse(runner.get(port).c_str()).get())};
        if (values->items.size() != count)
            return false;
        if constexpr (const auto item = values->items[39]; std::is_same_v<Type, QozReal_Type>)
            return std::fabs(item - expected) < tolerance;
        else
            return std::hypot(item.x - expected.x, item.y - expected.y) < tolerance;
    });
}

} // namespace

TEST(Animation, ATonePutsOneLongBarOnARingThatTurnsClockwise)
{
    Application application;
    ASSERT_TRUE(application.isAnimating());
    const Area area = DesktopWindow::await(windowTitle).drawingArea();
    EXPECT_THAT((std::array{area.width, area.height}), ElementsAre(1024, 768));

    // Silence is grain alone.
    EXPECT_TRUE(eventually([&] {
        const Screenshot picture{area};
        // Of 786432 pixels fewer than half may be pure black, yet each must lie within 20 of black
        // in every channel: dark noise and no bar.
        return picture.count({0, 0, 0}) < 1024 * 768 / 2 && picture.count({0, 0, 0}, 20) == 1024 * 768;
    }));

    const Tone tone;
    constexpr QozPoint2d bar{-0.28593, 0.27725};
    EXPECT_TRUE(
        settlesAt<QozReal_Type>(application, "CalculateAmplitudeForFrequencies__amplitudes", 1023, 0.59436, 1e-5));
    EXPECT_TRUE(settlesAt<QozPoint2d_Type>(application, "CopyLayer__translations", 307, bar, 1e-5));
    EXPECT_TRUE(settlesAt<QozReal_Type>(application, "CopyLayer__rotations", 307, 135.733, 1e-3));
    EXPECT_TRUE(settlesAt<QozPoint2d_Type>(application, "CopyLayer__scales", 307, {0.29655, 0.003}, 1e-5));

    // Paused, so that the time and the rotation, read by two requests, belong together.
    application.ask(QozControlPause);
    const double time = std::stod(application.get("Curve2__time"));
    // 30 degrees clockwise for each unit of time, starting again at 12, where the turn is full: a
    // time of 14 leaves 2 and so expects -60.
    EXPECT_NEAR(std::stod(application.get("CombineLayers__rotation")), -30 * std::fmod(time, 12), 1e-6);

    // Held at a quarter turn, the bar has gone from the upper left to the upper right.
    application.set("Curve2__startPosition", "-90");
    // With start and end equal, the curve stays at -90 while the program runs on.
    application.set("Curve2__endPosition", "-90");
    application.ask(QozControlUnpause);
    EXPECT_TRUE(eventually([&] {
        const json::Owned layer = json::parse(application.get("CombineLayers__layer").c_str());
        json_object *transform = json::member(json::member(layer.get(), "sceneObject"), "transform");
        const QozPoint3d shift = QozTransform_makeFromJson(transform).translation;
        // A quarter turn clockwise takes (x, y) to (y, -x). One unit is 512 pixels from the centre
        // at (512, 384), and y points up, hence the minus. Without a shift the bar lies at 512 +
        // 142 = 654 and 384 - 146 = 238.
        const int x = area.x + 512 + std::lround((bar.y + shift.x) * 512);
        const int y = area.y + 384 - std::lround((-bar.x + shift.y) * 512);
        return Screenshot{{x - 2, y - 2, 5, 5}}.count(magenta) > 0;
    }));

    EXPECT_EQ(application.stop(), 0);
    EXPECT_THAT(application.process.log(), Not(AnyOf(HasSubstr("still alive"), HasSubstr("Error"))));
}

TEST(Animation, TelemetryFollowsAFrameAlongEveryCable)
{
    Application application{{"--qoz-pause"}};
    application.set("ReceiveLiveAudio__device", R"({"id":99})"); // No audio events come between the frames.
    // Subscribed and switched on while paused, so that the first frame can't pass unheard.
    application.subscribe();
    application.ask(QozControlSlowStats);
    application.ask(QozControlStartEventTelemetry);
    application.ask(QozControlStartInputPortDataTelemetry, "CutList4__itemCount");
    application.ask(QozControlUnpause);

    const auto started = [](size_t node) { return message(QozTelemetryNodeExecutionStarted, nodes[node].identifier); };
    const auto finished = [](size_t node) {
        return message(QozTelemetryNodeExecutionFinished, nodes[node].identifier);
    };
    const auto nextFrame = [&] {
        application.listenUntil(
            message(QozTelemetryOutputPortsUpdated, "RenderLayersToWindow__requestedFrame", false, ""));
        // Positions count from 1, since operator[] below gives 0 for a message that was never
        // heard. A repeated message keeps its first position.
        std::map<Multipart, int> order;
        for (const Multipart &heard : application.listenUntil(finished(nodeIndex("RenderLayersToWindow"))))
            order.emplace(heard, order.size() + 1);
        return order;
    };

    // The first frame changes both counts, and so executes everything.
    auto order = nextFrame();
    for (const auto &[from, to] : cables) {
        if (from.port().kind == PortKind::trigger || !triggerPlans[3].reach.contains(from.node))
            continue;
        const bool isWatched = to == PortRef{"CutList4__itemCount"};
        const std::vector<int> steps = {
            order[started(from.node)],
            order[finished(from.node)],
            order[message(QozTelemetryOutputPortsUpdated, from.identifier(), isWatched, "")],
            order[message(QozTelemetryInputPortsUpdated, to.identifier(), true, isWatched, isWatched ? "307" : "")],
            order[started(to.node)],
        };
        // WhenSorted compares the sorted steps with the steps themselves, so they must already
        // ascend. Zeros in front would ascend too, which is why each must be above 0.
        EXPECT_THAT(steps, AllOf(Each(Gt(0)), WhenSorted(steps))) << to.identifier();
    }

    order = nextFrame();
    EXPECT_TRUE(order.contains(started(nodeIndex("AllowChanges2"))));
    EXPECT_FALSE(order.contains(started(nodeIndex("MakeParametricPoints"))));

    application.ask(QozControlPause);
    application.set("MakeList38__1", "0.5");
    application.listenUntil(started(nodeIndex("MakeList38")));
    // Even while paused, a written port executes its node and passes the result along the cable. A
    // start of MergeXYLists3 in between would add a message and fail the match.
    EXPECT_THAT(application.listenUntil(message(QozTelemetryInputPortsUpdated, "MakeList38__1", false, true, "")),
                ElementsAre(finished(nodeIndex("MakeList38")),
                            message(QozTelemetryOutputPortsUpdated, "MakeList38__list", false, ""),
                            message(QozTelemetryInputPortsUpdated, "MergeXYLists3__y", true, false, ""), _));
    EXPECT_EQ(application.stop(), 0);
}

TEST(Animation, GoesOnWhateverIsWrittenToItsPorts)
{
    const std::string hostile[] = {
        "",
        "\xff\xfe",
        "\"\xc3\x28%s%n\"",
        "NaN",
        "-1e308",
        "9223372036854775807",
        std::string(5000, '['),
        R"([null,1e308,-1,"x",{"x":NaN,"y":Infinity},[]])",
        R"({"x":1e39,"y":NaN,"r":NaN,"a":-1,"id":-7,"name":7,"pointer":4096,"samples":[1e308,NaN],"keys":[null]})",
        R"({"expressions":[null,"1/0","a=","(("],"title":null,"width":-1,"height":9e18,"aspectRatio":NaN})",
        R"({"sceneObject":{"type":"mesh","mesh":{"pointer":8},"shader":{"pointer":-1},"childObjects":[{"type":"text"}]}})",
    };
    Application application;
    const Tone tone;
    ASSERT_TRUE(application.showsRing());

    bool isPaused = false;
    for (const std::string &text : hostile) {
        // Changes with every text, so the first is written while paused, the second while running,
        // and so on.
        isPaused = !isPaused;
        application.ask(isPaused ? QozControlPause : QozControlUnpause);
        for (size_t node : allNodes)
            for (PortRef port : portsOf(node)) {
                application.set(port.identifier(), text);
                // A port with data has to answer with some text whatever was written, and one
                // without data with none.
                EXPECT_EQ(application.get(port.identifier()).empty(), !port.port().hasData()) << port.identifier();
                application.ask(QozControlGetInputPortSummary, port.identifier());
            }
        application.ask(QozControlUnpause);
        for (const Trigger &trigger : triggers)
            application.ask(QozControlFireTriggerPortEvent, trigger.port.identifier());
        ASSERT_TRUE(application.isAnimating()) << text;
    }
    EXPECT_EQ(application.stop(), 0);
    EXPECT_THAT(application.process.log(), Not(HasSubstr("still alive")));
}

TEST(Animation, ASuspendedMicrophoneHoldsUpNoRequestAndIsHeardWhenChosenAgain)
{
    Application application;
    {
        const Tone tone;
        ASSERT_TRUE(application.showsRing());
    }
    const Area area = DesktopWindow::await(windowTitle).drawingArea();
    const auto showsBars = [&] { return Screenshot{area}.count(magenta) > 100; };
    // The tone has ended with the block above; the bars must go before their return can prove
    // anything.
    ASSERT_TRUE(eventually([&] { return !showsBars(); }));

    ASSERT_EQ(std::system("pactl suspend-sink feed 1 && pactl suspend-source mic 1"), 0);
    const auto choose = [&] {
        const auto start = std::chrono::steady_clock::now();
        application.set("ReceiveLiveAudio__device", R"({"id":-1,"name":"ic"})");
        return std::chrono::steady_clock::now() - start;
    };
    // The suspended device doesn't finish closing, so later choices meet a close still under way,
    // and none may take 6 seconds or more.
    for (int time = 0; time < 3; ++time)
        EXPECT_LT(choose(), 6s) << time;
    EXPECT_TRUE(application.isAnimating());

    const Tone tone;
    ASSERT_EQ(std::system("pactl suspend-source mic 0 && pactl suspend-sink feed 0"), 0);
    // A choice may still come too early, so each try chooses again and then waits for bars.
    EXPECT_TRUE(eventually([&] { return choose() < 6s && eventually(showsBars); }));

    EXPECT_EQ(application.stop(), 0);
    EXPECT_THAT(application.process.log(),
                AllOf(HasSubstr("Failed to close the audio device (Mic) :: It doesn't respond."),
                      HasSubstr("It is still closing."), Not(HasSubstr("still alive"))));
}
