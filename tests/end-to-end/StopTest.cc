#include "end-to-end/Application.h"
#include "runner/Tone.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

TEST(Stop, EveryWayEndsTheProgramCleanly)
{
    const std::function<void(Application &)> ways[] = {
        [](Application &application) { application.process.closeInput(); },
        [](Application &application) { application.process.signal(SIGINT); },
        [](Application &) { DesktopWindow::await(windowTitle).requestClose(); },
        [](Application &) { DesktopWindow::await(windowTitle).press("ctrl+q"); },
    };
    for (const auto &way : ways) {
        Application application;
        ASSERT_TRUE(application.isAnimating());
        application.subscribe();
        way(application);
        if (&way != ways) {
            application.listenUntil(message(QozTelemetryStopRequested));
            application.ask(QozControlStop, 60, false);
        }
        EXPECT_EQ(application.process.wait(), 0) << &way - ways;
        EXPECT_THAT(application.process.log(), Not(HasSubstr("still alive")));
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
    for (QozControlRequest request : {QozControlUnpause, QozControlPause, QozControlPause})
        application.ask(request);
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
    xdotool("windowkill " + DesktopWindow::await(windowTitle).id());
    EXPECT_EQ(application.process.wait(), 1);
    EXPECT_THAT(application.process.log(), HasSubstr("Lost the connection to the display"));
}
