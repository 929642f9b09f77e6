/*
 * Scales every channel of a list by a gain derived from `loudness`, into newly allocated buffers.
 * The state carries the loudness from one buffer to the next, so that `adjust` can glide from the
 * old value to the new one. Only an event at `samples` produces output and moves that state on.
 */
#include "node/qoz.audio.loudness.h"

#include "node/ListBuilding.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_audio_loudness, R"({
    "title" : "Adjust Loudness", "keywords" : [ "sound", "music", "gain", "decibel", "volume" ],
    "version" : "2.0.0", "node" : { "exampleCompositions" : [ ] } })");

namespace {

/// The ear hears about the fourth root of the gain. The last tenth falls off faster still, to reach silence.
template <class Real>
struct Gain {
    // A loudness of 0.5 gives a gain of 0.0625. At 0.05 the power 0.00000625 is halved again by a
    // fade of 0.5. The fade reaches 1 just at 0.1, so the curve has no jump there.
    explicit Gain(Real loudness) : power{std::pow(double{loudness}, 4)}, fade{loudness < 0.1 ? loudness * 10 : 1} {}

    double operator()(double sample) const { return sample * power * fade; }

    double power;
    Real fade;
};

QozAudioSamples adjust(QozAudioSamples channel, QozReal from, QozReal to)
{
    QozAudioSamples adjusted = QozAudioSamples_alloc(channel.sampleCount);
    adjusted.samplesPerSecond = channel.samplesPerSecond;
    // With a steady loudness one gain serves the whole buffer, which spares a power for each
    // sample.
    if (from == to) {
        std::transform(channel.samples, channel.samples + adjusted.sampleCount, adjusted.samples, Gain{to});
        return adjusted;
    }
    for (QozInteger i = 0; i < adjusted.sampleCount; ++i) {
        // Progress stops one step short of 1: with four samples it is 0, 0.25, 0.5 and 0.75. The
        // next buffer then starts at `to`.
        const float progress = static_cast<float>(i) / static_cast<float>(adjusted.sampleCount);
        const Gain gain{static_cast<float>(QozReal_lerp(static_cast<float>(from), to, progress))};
        adjusted.samples[i] = gain(channel.samples[i]);
    }
    return adjusted;
}

} // namespace

AdjustLoudnessState *qoz_audio_loudness__nodeInstanceInit()
{
    return registered(new AdjustLoudnessState, "context");
}

void qoz_audio_loudness__nodeInstanceEvent(QozList_QozAudioSamples samples, bool samplesEvent, QozReal loudness, bool,
                                           QozList_QozAudioSamples *adjustedSamples, AdjustLoudnessState **cell)
{
    // Leaving early keeps `lastLoudness` as it was, so a change that comes between buffers is
    // still glided to in the next one.
    if (!samplesEvent)
        return;
    // A negative loudness counts as 0. The even power would otherwise lose its sign, and -0.5
    // would give a gain of -0.3125 rather than silence.
    const QozReal to = std::fmax(loudness, 0);
    // Exchanged once, ahead of the loop over the channels, so that all of them follow the same
    // glide.
    const QozReal from = std::exchange((*cell)->lastLoudness, to);
    *adjustedSamples =
        mapList<QozAudioSamples_Type>(samples, [&](QozAudioSamples channel) { return adjust(channel, from, to); });
}

// The state is a plain number without references, but `describe` requires a `fini` of each class
// that has a `State`.
void qoz_audio_loudness__nodeInstanceFini(AdjustLoudnessState **) {}
