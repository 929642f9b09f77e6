/*
 * Ends the program by its input, a signal, its window, a request or the loss of its display, and
 * checks the exit code and, in places, the log. 0 is expected for a stop that was asked for, and 1
 * where the display is missing or lost. Losing the sound server must not end it.
 */
#include "end-to-end/Application.h"
#include "runner/Tone.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

TEST(Stop, EveryWayEndsTheProgramCleanlyWhetherRunningOrPaused)
{
    // Closing the input has to stay first, since the loop below treats index 0 apart.
    const struct {
        std::function<void(Application &)> way;
        bool needsWindow;
    } ways[] = {
        {[](Application &application) { application.process.closeInput(); }, false},
        {[](Application &application) { application.process.signal(SIGINT); }, false},
        {[](Application &) { DesktopWindow::await(windowTitle).requestClose(); }, true},
        {[](Application &) { DesktopWindow::await(windowTitle).press("ctrl+q"); }, true},
    };
    enum class Moment { running, paused, startedPaused };
    for (Moment moment : {Moment::running, Moment::paused, Moment::startedPaused})
        for (size_t index = 0; index < std::size(ways); ++index) {
            // Started paused, the composition has made no window yet.
            if (moment == Moment::startedPaused && ways[index].needsWindow)
                continue;
            const auto options =
                moment == Moment::startedPaused ? std::vector<std::string>{"--qoz-pause"} : std::vector<std::string>{};
            Application application{options};
            if (moment != Moment::startedPaused) {
                ASSERT_TRUE(application.isAnimating());
            }
            if (moment == Moment::paused)
                application.ask(QozControlPause);
            // Has to come before the stop, or the message that listenUntil awaits could be gone.
            application.subscribe();
            ways[index].way(application);
            // After its input closes, the program can't be asked anything and has to end by
            // itself. The other ways only announce a wish to stop, which the test grants as the
            // host.
            if (index > 0) {
                application.listenUntil(message(QozTelemetryStopRequested));
                application.ask(QozControlStop, 60, false);
            }
            const std::string what = format("way %zu, moment %d", index, static_cast<int>(moment));
            EXPECT_EQ(application.process.wait(), 0) << what;
            EXPECT_THAT(application.process.log(), Not(HasSubstr("still alive"))) << what;
        }
}

TEST(Stop, PausingAtOnceAndRepeatedlyLosesNothing)
{
    Application never{{"--qoz-pause"}};
    never.ask(QozControlFireTriggerPortEvent, "RenderLayersToWindow__requestedFrame");
    EXPECT_EQ(never.stop(), 0);
    EXPECT_EQ(never.process.log(), "");

    const Tone tone;
    Application application{{"--qoz-pause"}};
    application.ask(QozControlFireTriggerPortEvent, "FireOnStart__started");
    // A second pause in a row must do no harm, and likewise the second unpause below.
    for (QozControlRequest request : {QozControlUnpause, QozControlPause, QozControlPause})
        application.ask(request);
    // Written while paused, this choice must not keep the ring from appearing once the program
    // runs.
    application.set("ReceiveLiveAudio__device", R"({"id":-1,"name":"Mic"})");
    application.ask(QozControlUnpause);
    application.ask(QozControlUnpause);
    EXPECT_TRUE(application.showsRing());
    EXPECT_EQ(application.stop(), 0);
}

TEST(Stop, TheSoundServerMayDieButADisplayIsNeeded)
{
    Application application;
    ASSERT_TRUE(application.isAnimating());
    // The variable must hold the process id of the sound server. SIGKILL leaves the server no
    // chance to sign off, so the program has to notice the loss by itself.
    kill(std::stoi(std::getenv("VIRTUAL_SOUND_SERVER")), SIGKILL);
    EXPECT_TRUE(eventually([&] { return application.process.log().find("Lost the audio") != std::string::npos; }));
    EXPECT_TRUE(application.isAnimating());
    EXPECT_EQ(application.stop(), 0);

    Process blind{{"env", "DISPLAY=", PROGRAM}};
    EXPECT_EQ(blind.wait(), 1);
    EXPECT_THAT(blind.log(), HasSubstr("display"));
}

TEST(Stop, LosingTheDisplayEndsTheProgramWithoutACrash)
{
    Application application;
    ASSERT_TRUE(application.isAnimating());
    // windowkill cuts the program's connection to the display, whereas requestClose only asks for
    // the window to be closed.
    xdotool("windowkill " + DesktopWindow::await(windowTitle).id());
    EXPECT_EQ(application.process.wait(), 1);
    EXPECT_THAT(application.process.log(), HasSubstr("Lost the connection to the display"));
}
