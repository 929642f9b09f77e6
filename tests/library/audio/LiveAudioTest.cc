// Live audio against the virtual desktop's sound server.

#include "harness/Harness.h"
#include "library/audio/QozAudio.h"

#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

using namespace qoz;
using namespace std::chrono_literals;
using test::eventually;
using testing::HasSubstr;

namespace {

using LiveAudio = test::LeakChecked;
using Reals = std::vector<double>;

// An id of -1 picks no device by number: alone it means the default one, and together with a name
// the device is looked up by that name.
constexpr QozAudioInputDevice defaultInput{-1};
constexpr QozAudioOutputDevice defaultOutput{-1};
constexpr size_t frames = 512;

/// Keeps what a stereo input delivers.
class Recorder {
public:
    // The samples are static and may hold what an earlier recorder heard, so they are emptied
    // first. That must precede adding the trigger, because the emptying takes no lock. Waiting for
    // two buffers, 1024 samples, means the stream is running when the constructor returns.
    explicit Recorder(QozAudioInputDevice device) : _input{QozAudioIn_getShared(device)}
    {
        std::ranges::fill(_channels, Reals{});
        QozAudioIn_addTrigger(_input, receive);
        EXPECT_TRUE(eventually([&] { return channel(0).size() >= 2 * frames; }));
    }
    // The body runs before _input is released, so the trigger is taken off while the device is
    // still held.
    ~Recorder() { QozAudioIn_removeTrigger(_input, receive); }

    Reals channel(size_t index) const
    {
        std::lock_guard lock{_mutex};
        return _channels[index];
    }

    bool hears(size_t index, const Reals &run) const
    {
        // Looks for the run as one unbroken stretch of exactly equal samples, so a dropped,
        // repeated or rescaled sample makes it fail once the time is up.
        return eventually([&] {
            const Reals heard = channel(index);
            return !std::ranges::search(heard, run).empty();
        });
    }

private:
    static void receive(QozList_QozAudioSamples buffers)
    {
        std::lock_guard lock{_mutex};
        ASSERT_EQ(items(buffers).size(), 2u);
        for (size_t index = 0; QozAudioSamples buffer : items(buffers)) {
            EXPECT_EQ(takeString(QozAudioSamples_getSummary(buffer)), "512 samples @ 48 kHz");
            std::ranges::copy(items(buffer), std::back_inserter(_channels[index++]));
        }
    }

    // The callback is passed the buffers and no context, so what it fills is static. Two recorders
    // alive together would write into the same channels.
    static inline std::mutex _mutex;
    static inline Reals _channels[2];
    Retained<QozAudioIn> _input;
};

QozList_QozAudioSamples steadyBuffer(double level)
{
    const QozAudioSamples buffer = QozAudioSamples_alloc(frames);
    std::ranges::fill(items(buffer), level);
    return makeList<QozAudioSamples_Type>({buffer});
}

/// Within `logOf`, standard error is a file.
std::string logSoFar()
{
    // Opening the path anew gives a read position of its own, starting at the beginning, so
    // reading doesn't disturb where the log is written.
    std::ifstream file{"/proc/self/fd/2"};
    return {std::istreambuf_iterator{file}, {}};
}

size_t occurrences(std::string_view text, std::string_view part)
{
    // A split yields one piece more than there are separators: "a\nb\n" gives "a", "b" and "", so
    // two. An empty text yields no pieces, so nothing is subtracted.
    return std::ranges::distance(std::views::split(text, part)) - !text.empty();
}

} // namespace

TEST_F(LiveAudio, DeliversTheMicrophoneSampleForSample)
{
    Reals left, right;
    std::vector<float> interleaved;
    // Both signals are computed as float, the format sent to the player, so they can be compared
    // exactly. They differ so that swapped channels would be noticed.
    for (size_t i = 0; i < 10 * frames; ++i) {
        interleaved.push_back(left.emplace_back(std::sin(i * 0.1f)));
        interleaved.push_back(right.emplace_back(i / 8192.f));
    }

    const Recorder recorder{defaultInput};
    FILE *player = popen("pacat --raw --format=float32le --rate=48000 --channels=2 -d feed --latency-msec=500", "w");
    std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), player);
    ASSERT_EQ(pclose(player), 0);
    EXPECT_TRUE(recorder.hears(0, left));
    EXPECT_TRUE(recorder.hears(1, right));
}

TEST_F(LiveAudio, PlaysWhatIsSentWithBothFades)
{
    const Recorder recorder{{-1, "Monitor of Speaker"}};
    static std::atomic<double> streamTime;
    const auto tick = [](double time) { streamTime = time; };
    const Retained output{QozAudioOut_getShared(defaultOutput)};
    QozAudioOut_addTrigger(output, tick);
    const auto send = [&] { QozAudioOut_sendChannels(output, steadyBuffer(0.5), &recorder); };

    // Seven buffers are not enough to start a sender. Another 0.3 seconds of stream time must pass
    // in silence before the eighth sets it going.
    for (int i = 0; i < 7; ++i)
        send();
    ASSERT_TRUE(eventually([start = streamTime.load()] { return streamTime > start + 0.3; }));
    EXPECT_THAT(recorder.channel(0), testing::Each(0));
    send();

    // Eight buffers are sent and nine are heard: the first rises from 0, and after the eighth the
    // last level is held and falls away, halfway through to 0.5 * (1 - 256 / 512) = 0.25.
    Reals expected(9 * frames, 0.5);
    for (size_t i = 0; i < frames; ++i) {
        expected[i] *= i / 512.;
        expected[8 * frames + i] *= 1 - i / 512.;
    }
    EXPECT_TRUE(recorder.hears(0, expected));
    EXPECT_TRUE(recorder.hears(1, expected));
}

TEST_F(LiveAudio, OneDeviceIsSharedHoweverItIsChosen)
{
    const Retained inputs{QozAudio_getInputDevices()};
    const auto microphone = std::ranges::find(items(inputs.get()), std::string_view{"Mic"}, &QozAudioInputDevice::name);
    ASSERT_NE(microphone, items(inputs.get()).end());
    EXPECT_EQ(microphone->channelCount, 2);
    EXPECT_THAT(takeString(QozList_QozAudioOutputDevice_getString(Retained{QozAudio_getOutputDevices()})),
                testing::AllOf(HasSubstr("Speaker"), testing::Not(HasSubstr("Mic"))));

    const Retained input{QozAudioIn_getShared(defaultInput)};
    ASSERT_TRUE(input.get());
    // A real id wins and the name is not consulted. Without one, part of a name is enough, but its
    // case must match, so "mic" fails below.
    EXPECT_EQ(QozAudioIn_getShared({microphone->id, "ignored"}), input);
    EXPECT_EQ(QozAudioIn_getShared({-1, "ic"}), input);

    const std::string log = test::logOf([&] {
        for (QozAudioInputDevice missing : {QozAudioInputDevice{-1, "mic"}, {-1, "other"}, {99}, {99}})
            EXPECT_EQ(QozAudioIn_getShared(missing), nullptr);
        QozAudioOut_sendChannels(input, steadyBuffer(1), &inputs);
        EXPECT_TRUE(eventually([] { return occurrences(logSoFar(), "support output") > 0; }));
        // The recorder waits for further buffers, which gives a repeated warning time to appear
        // before the log is counted.
        const Recorder laterBuffers{defaultInput};
    });
    EXPECT_EQ(occurrences(log, "Failed to open the audio device (-1) :: "), 1u) << log;
    EXPECT_EQ(occurrences(log, "Failed to open the audio device (99) :: "), 1u) << log;
    EXPECT_EQ(occurrences(log, "This audio device (Mic) doesn't support output."), 1u) << log;
}

TEST_F(LiveAudio, ListensToAServerWithoutASink)
{
    ASSERT_EQ(std::system("pactl unload-module module-null-sink"), 0);
    EXPECT_THAT(takeString(QozList_QozAudioInputDevice_getString(Retained{QozAudio_getInputDevices()})),
                testing::Not(HasSubstr("Mic")));

    ASSERT_EQ(std::system("pactl load-module module-null-source channels=2 description=Lone"), 0);
    // The constructor is the check: it expects samples to arrive.
    const Recorder recorder{{-1, "Lone"}};
}

TEST_F(LiveAudio, OpensADeviceOfManyChannels)
{
    ASSERT_EQ(std::system("pactl load-module module-null-sink channels=8 sink_properties=device.description=Wide"), 0);
    EXPECT_TRUE(Retained{QozAudioIn_getShared({-1, "Monitor of Wide"})}.get());
}

TEST_F(LiveAudio, LetsGoOfASuspendedDevice)
{
    const std::string log = test::logOf([] {
        const Recorder recorder{{-1, "Monitor of Speaker"}};
        ASSERT_EQ(std::system("pactl suspend-sink speaker 1"), 0);
        // At 48 kHz a running stream would add about 24,000 samples in half a second.
        const auto hasStalled = [&] {
            const size_t heard = recorder.channel(0).size();
            std::this_thread::sleep_for(500ms);
            return recorder.channel(0).size() == heard;
        };
        EXPECT_TRUE(eventually(hasStalled));
    });
    EXPECT_THAT(log, HasSubstr("Failed to close the audio device (Monitor of Speaker)"));

    ASSERT_EQ(std::system("pactl suspend-sink speaker 0"), 0);
    // The device is refused until the stream that stalled has closed.
    EXPECT_TRUE(eventually([] { return Retained{QozAudioIn_getShared({-1, "Monitor of Speaker"})}.get(); }));
    const Recorder again{{-1, "Monitor of Speaker"}};
}

TEST_F(LiveAudio, GoesQuietWhenTheServerDies)
{
    const std::string log = test::logOf([] {
        const Recorder recorder{defaultInput};
        const Retained output{QozAudioOut_getShared(defaultOutput)};
        kill(std::atoi(std::getenv("VIRTUAL_SOUND_SERVER")), SIGKILL);
        EXPECT_TRUE(eventually([] { return occurrences(logSoFar(), "Lost the audio device") >= 2; }));

        // The buffer sent to the lost device must be freed at once instead of waiting in a queue.
        const size_t live = QozHeap_getLiveCount();
        QozAudioOut_sendChannels(output, steadyBuffer(0), &recorder);
        EXPECT_EQ(QozHeap_getLiveCount(), live) << "Output is piling up.";

        // std::clock counts the processor time of the whole process, so sleeping 300 ms should
        // cost almost none, while a spinning thread would use about 0.3 seconds.
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(300ms);
        EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10) << "A thread is spinning.";
    });
    EXPECT_EQ(occurrences(log, "Lost the audio device (Mic)"), 1u) << log;
    EXPECT_EQ(occurrences(log, "Lost the audio device (Speaker)"), 1u) << log;
    EXPECT_EQ(occurrences(log, "\n"), 2u) << log;
}

TEST_F(LiveAudio, WithoutAServerSaysSoOnce)
{
    // Points the PulseAudio client at a socket that does not exist and ALSA at an empty
    // configuration.
    setenv("PULSE_SERVER", "unix:/nonexistent", true);
    setenv("ALSA_CONFIG_PATH", "/dev/null", true);
    const std::string log = test::logOf([] {
        EXPECT_EQ(QozAudioIn_getShared(defaultInput), nullptr);
        EXPECT_EQ(QozAudioIn_getShared(defaultInput), nullptr);
    });
    EXPECT_EQ(occurrences(log, "Failed to open the audio device (0) :: "), 1u) << log;
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("ALSA lib|RtApiPulse|RtApiJack")));
}
