/*
 * Turns audio samples into a list of amplitudes by cutting them into frames of `frequencyBins`
 * samples, transforming each frame and averaging the results. The init function makes the state
 * for one frame size, and the event function replaces it when the input asks for another. A buffer
 * no longer than a frame goes through `history` first, so that short buffers too are analysed as a
 * full frame.
 */
#include "node/qoz.audio.analyze.fft.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_audio_analyze_fft, R"({
    "title" : "Calculate Amplitude for Frequencies", "keywords" : [ "sound", "fourier", "music", "waveform",
    "spectrum", "pass", "filter", "signal", "equalizer", "equaliser" ], "version" : "1.0.0",
    "dependencies" : [ "QozDsp" ], "node" : { "exampleCompositions" : [ ] } })");

namespace {

// The history starts as one frame of zeros, so the first short buffers are analysed with silence
// before them.
CalculateAmplitudesState makeState(QozAudioBins frameSize)
{
    return {Retained{QozDsp_make(frameSize, QozDspWindowing_Blackman)}, std::vector<QozReal>(frameSize)};
}

/// Samples after the last whole frame are ignored.
std::vector<QozReal> meanAmplitudes(QozDsp dsp, std::span<const QozReal> samples, size_t frameSize,
                                    QozAudioBinAverageType averaging)
{
    const size_t frameCount = samples.size() / frameSize;
    std::vector<QozReal> sums;
    for (size_t frame = 0; frame < frameCount; ++frame) {
        uint32_t count = 0;
        const std::unique_ptr<QozReal, Free> amplitudes{
            QozDsp_frequenciesForSamples(dsp, &samples[frame * frameSize], frameSize, averaging, &count)};
        // The number of bands is known only once `count` is filled. The first pass thus makes the
        // zeros to add to, and a later one with the same count leaves the sums as they are.
        sums.resize(count);
        std::transform(sums.begin(), sums.end(), amplitudes.get(), sums.begin(), std::plus{});
    }
    for (QozReal &sum : sums)
        sum /= static_cast<float>(frameCount);
    return sums;
}

} // namespace

CalculateAmplitudesState *qoz_audio_analyze_fft__nodeInstanceInit(QozAudioBins frequencyBins)
{
    return registered(new CalculateAmplitudesState{makeState(frequencyBins)}, "instance");
}

void qoz_audio_analyze_fft__nodeInstanceEvent(CalculateAmplitudesState **cell, QozAudioSamples samples,
                                              QozAudioBins frequencyBins, QozAudioBinAverageType frequencyBinAveraging,
                                              QozList_QozReal *amplitudes)
{
    CalculateAmplitudesState &instance = **cell;
    const size_t frameSize = frequencyBins;
    // The length of the history doubles as the frame size for which `dsp` was made. Both are
    // replaced together, and the samples held so far are dropped.
    if (frameSize != instance.history.size())
        instance = makeState(frequencyBins);

    std::span<const QozReal> frames(samples.samples, samples.sampleCount);
    // As many samples leave at the front as arrive at the end, which keeps the length at
    // `frameSize`: of 1024 samples, a buffer of 512 pushes out the older half. A longer buffer
    // fills a frame by itself and is read in place; erasing its length would run past the end of
    // the history.
    if (frames.size() <= frameSize) {
        instance.history.erase(instance.history.begin(), instance.history.begin() + frames.size());
        instance.history.insert(instance.history.end(), frames.begin(), frames.end());
        frames = instance.history;
    }
    *amplitudes = makeList<QozReal_Type>(meanAmplitudes(instance.dsp, frames, frameSize, frequencyBinAveraging));
}

void qoz_audio_analyze_fft__nodeInstanceFini(CalculateAmplitudesState **cell)
{
    **cell = {};
}
