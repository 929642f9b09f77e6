/*
 * Draws two-coloured frames into a texture, has them recorded, and decodes the finished movie with
 * ffprobe and ffmpeg to check its format and pixels. Other tests finish a recording while another
 * thread still captures, and make the file impossible to write. The last two skip OpenGL and give
 * timed frames straight to the feed, whose writer only notes ticks and can be held up by a
 * semaphore.
 */
#include "library/window/MovieFeed.h"
#include "library/window/QozWindowRecorder.h"
#include "pixels/Pixels.h"
#include "platform/gl/OpenGl.h"
#include "runner/Process.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace qoz;
using namespace qoz::platform;
using namespace qoz::test;
using namespace testing;

namespace {

/// Draws into a texture as a window would into its back buffer.
struct Recorder : Test {
    ScratchFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::string file = folder / "movie";
    const Retained<QozImage> backBuffer{QozImage_makeColorImage({0, 1, 0, 1}, 200, 200)};
    const KeptContext context;
    GLuint framebuffer = 0;

    Recorder()
    {
        const GlScope scope{context};
        glGenFramebuffers(1, &framebuffer);
        // Stays bound in this context; draw() relies on that and binds nothing itself.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backBuffer->glTextureName, 0);
    }

    ~Recorder() override
    {
        const GlScope scope{context};
        glDeleteFramebuffers(1, &framebuffer);
    }

    /// Red above blue, in a viewport away from the corner.
    void draw(int width, int height) const
    {
        const GlScope scope{context};
        glViewport(30, 20, width, height);
        // glClear ignores the viewport but obeys the scissor box, which therefore does the
        // confining.
        glEnable(GL_SCISSOR_TEST);
        for (int half : {0, 1}) {
            // Rounding the height up leaves no gap when it is odd: for 61, blue covers rows 20 to
            // 50 and red, drawn second, rows 50 to 80.
            glScissor(30, 20 + half * height / 2, width, (height + 1) / 2);
            glClearColor(half, 0, 1 - half, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
};

std::string outputOf(const std::vector<std::string> &command)
{
    Process process{command};
    // A failed command is noted without stopping, so the caller still gets its output to compare.
    EXPECT_EQ(process.wait(), 0);
    return process.output();
}

/// Notes the ticks it is given, each once it is let through.
struct GatedWriter : MovieWriter {
    GatedWriter(Semaphore &gate, std::vector<int64_t> &ticks) : gate{gate}, ticks{ticks} {}

    Failure addVideo(int, int, int) override { return {}; }
    Failure start(const std::filesystem::path &) override { return {}; }
    Failure finish() override { return {}; }
    Failure append(const uint8_t *, int64_t tick) override
    {
        // Passing the signal on at once makes this a gate: a single signal lets through this frame
        // and all later ones.
        gate.wait();
        gate.signal();
        ticks.push_back(tick);
        return {};
    }

    // Both belong to the test and must outlive the feed that owns this writer.
    Semaphore &gate;
    std::vector<int64_t> &ticks;
};

} // namespace

TEST_F(Recorder, WritesUprightFramesOfTheFirstSizeAndLetterboxesOthers)
{
    // Odd both ways, and the movie must still report exactly this size.
    constexpr int width = 101, height = 61;
    // An existing file must be replaced, not refused; the permissions are checked further down.
    std::ofstream{file} << "in the way";
    draw(width, height);
    const std::unique_ptr recorder = QozWindowRecorder::make(context, file);
    ASSERT_TRUE(recorder);
    recorder->captureImageOfContext(context);
    recorder->captureCorrectlySizedImageOfContext(context);
    // A viewport without width is logged and adds no frame, hence three frames from four captures.
    draw(0, 5);
    EXPECT_THAT(logOf([&] { recorder->captureImageOfContext(context); }), HasSubstr("Invalid viewport size 0x5."));
    // A square scaled to the height of 61 is 61 wide, which leaves (101 - 61) / 2 = 20 black
    // columns on either side.
    draw(120, 120);
    recorder->captureImageOfContext(context);
    EXPECT_EQ(recorder->finish(), std::nullopt);

    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms{0600});
    EXPECT_EQ(outputOf({"ffprobe", "-of", "csv=p=0", "-show_entries",
                        "stream=codec_name,width,height,time_base,nb_frames:format_tags=major_brand", file}),
              "h264,101,61,1/60,3\nqt  \n");

    // With -vsync 0, ffmpeg passes frames through as they are, neither repeating nor dropping any
    // to even out the rate.
    const std::string frames =
        outputOf({"ffmpeg", "-i", file, "-vsync", "0", "-f", "rawvideo", "-pix_fmt", "rgba", "-"});
    ASSERT_EQ(frames.size(), sizeof(Pixel) * 3 * width * height);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const auto at = [&](int x, int fromTop) {
            // Frames follow one another without padding, top row first: x 50, row 5 of frame 1 is
            // pixel (61 + 5) * 101 + 50 = 6716.
            return reinterpret_cast<const Pixel *>(frames.data())[(frame * height + fromTop) * width + x];
        };
        // The encoding is lossy, so colours only have to come near.
        EXPECT_THAT(at(50, 5), Near(red, 12));
        EXPECT_THAT(at(50, 55), Near(blue, 12));
        EXPECT_THAT(at(5, 5), Near(frame == 2 ? black : red, 12));
        EXPECT_THAT(at(width - 1, height - 1), Near(frame == 2 ? black : blue, 12));
    }
}

TEST_F(Recorder, FinishesSafelyWhileFramesKeepComing)
{
    draw(64, 64);
    const std::unique_ptr recorder = QozWindowRecorder::make(context, file);
    ASSERT_TRUE(recorder);
    draw(32, 64);
    std::atomic<int> captures = 0;
    // Declared after the recorder and the counter, so that it is stopped and joined before either
    // is destroyed.
    const std::jthread drawing{[&](const std::stop_token &stop) {
        for (; !stop.stop_requested(); ++captures)
            recorder->captureImageOfContext(context);
    }};
    ASSERT_TRUE(eventually([&] { return captures > 2; }));
    EXPECT_EQ(recorder->finish(), std::nullopt);
    // A capture already under way when finish() returned can account for one of these; the others
    // began afterwards and must still return.
    EXPECT_TRUE(eventually([&, atFinish = captures.load()] { return captures > atFinish + 2; }));
}

TEST_F(Recorder, ReportsAFileThatCannotBeWritten)
{
    draw(64, 64);
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(QozWindowRecorder::make(context, folder / "missing/movie")); }),
                HasSubstr("Error starting writing: No such file"));

    const std::unique_ptr recorder = QozWindowRecorder::make(context, file);
    ASSERT_TRUE(recorder);
    recorder->captureImageOfContext(context);
    // By default this signal ends the process; ignored, it leaves the write to fail with an error
    // that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 500 bytes, so that it can be raised again.
    const rlimit full{500, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::optional failure = recorder->finish();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(failure, Optional(HasSubstr("File too large")));
}

TEST(MovieFeed, TicksRiseStrictlyAndStayWithTheClock)
{
    Semaphore gate{1};
    std::vector<int64_t> ticks;
    MovieFeed feed{std::make_unique<GatedWriter>(gate, ticks), 4};
    // At 60 ticks a second from the first frame, 7.001 would share tick 0 and becomes 1; 7.49
    // would go back to 29 and becomes 32.
    for (double time : {7., 7.001, 7.5, 7.51, 7.49})
        feed.append(time, [](uint8_t *) {});
    // Two seconds in is tick 120. Of a hundred frames at that moment, seven are kept, so a burst
    // gets no further than 6 ticks ahead of the clock.
    for (int burst = 0; burst < 100; ++burst)
        feed.append(9, [](uint8_t *) {});
    EXPECT_EQ(feed.finish(), std::nullopt);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 30, 31, 32, 120, 121, 122, 123, 124, 125, 126));
}

TEST(MovieFeed, DropsFramesRatherThanWaitForTheEncoder)
{
    // Closed until the signal below, so an append that waited for the writer would hang here.
    Semaphore gate;
    std::vector<int64_t> ticks;
    MovieFeed feed{std::make_unique<GatedWriter>(gate, ticks), 4};
    EXPECT_THAT(logOf([&] {
                    for (int second = 0; second < 100; ++second)
                        feed.append(second, [](uint8_t *) {});
                }),
                HasSubstr("video encoder isn't keeping up. Dropping this frame."));
    // Has to come before finish(), since the writer is still held at the gate.
    gate.signal();
    EXPECT_EQ(feed.finish(), std::nullopt);
    EXPECT_THAT(ticks, SizeIs(AllOf(Gt(1), Lt(30))));
}
