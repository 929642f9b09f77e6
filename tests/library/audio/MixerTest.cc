/*
 * Drives the output mixer without a device and compares its output with numbers worked out by
 * hand. The helpers queue one list several times for a sender and keep the last buffer mixed. In
 * it, the four samples of the first channel come before those of the second. A list of one buffer
 * is heard on both channels.
 */
#include "harness/Harness.h"
#include "library/audio/OutputMixer.h"

using namespace qoz;

namespace {

using Reals = std::vector<double>;

/// Two channels, in buffers of four frames.
class Mixer : public test::LeakChecked {
protected:
    void TearDown() override
    {
        // The mixer outlives this call, so buffers still queued would count as leaks.
        _mixer.dropQueued();
        LeakChecked::TearDown();
    }

    void send(const void *sender, int times, const std::vector<Reals> &channels)
    {
        QozList_QozAudioSamples list = QozListCreate_QozAudioSamples();
        for (const Reals &samples : channels) {
            const QozAudioSamples buffer = QozAudioSamples_alloc(std::ssize(samples));
            std::ranges::copy(samples, buffer.samples);
            QozListAppendValue_QozAudioSamples(list, buffer);
        }
        while (times-- > 0)
            _mixer.enqueue(sender, list);
    }

    /// The last of so many buffers.
    Reals mix(int times = 1)
    {
        // NaN equals nothing, so a sample the mixer leaves unwritten fails the comparison.
        Reals output(8, NAN);
        while (times-- > 0)
            _mixer.mix(output.data(), 4);
        return output;
    }

    const int a = 0, b = 0;
    const Reals silence = Reals(8), fours = Reals(4, 4);

private:
    audio::OutputMixer _mixer{2};
};

} // namespace

TEST_F(Mixer, ASenderWaitsFadesInPlaysAndFadesOut)
{
    for (int round = 0; round < 2; ++round) {
        send(&a, 7, {fours});
        EXPECT_EQ(mix(3), silence);
        // The eighth buffer starts the sender. Two samples are padded to 1, 2, 0, 0. The fade-out
        // then holds the last sample given, 2 on one channel and the surplus 8 on the other, and
        // scales it by 1, 0.75, 0.5 and 0.25.
        send(&a, 1, {{1, 2}, {1, 2, 3, 4, 8}});
        EXPECT_EQ(mix(), (Reals{0, 1, 2, 3, 0, 1, 2, 3}));
        EXPECT_EQ(mix(6), Reals(8, 4));
        EXPECT_EQ(mix(), (Reals{1, 2, 0, 0, 1, 2, 3, 4}));
        EXPECT_EQ(mix(), (Reals{2, 1.5, 1, 0.5, 8, 6, 4, 2}));
        EXPECT_EQ(mix(), silence);
    }
}

TEST_F(Mixer, SendersAreSummed)
{
    send(&a, 8, {fours, {}});
    mix(7);
    send(&b, 8, {fours});
    EXPECT_EQ(mix(), (Reals{4, 5, 6, 7, 0, 1, 2, 3}));
    EXPECT_EQ(mix(), (Reals{8, 7, 6, 5, 4, 4, 4, 4}));
}

TEST_F(Mixer, AChannelThatMustWaitDoesNotHoldUpTheOthers)
{
    send(&a, 8, {fours, {}});
    mix(8);
    // The empty second channel has queued nothing so far, so its two buffers must wait while the
    // first channel goes on.
    send(&a, 1, {{1, 1, 1, 1}, fours});
    send(&a, 1, {{2, 2, 2, 2}, fours});
    EXPECT_EQ(mix(2), (Reals{2, 2, 2, 2, 0, 0, 0, 0}));
}
