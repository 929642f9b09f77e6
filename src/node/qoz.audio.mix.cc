/*
 * Adds the channels sample by sample into a new buffer of fixed length and rate. The sum is
 * neither scaled nor limited, so 0.8 and 0.7 give 1.5. An empty list gives silence.
 */
#include "node/qoz.audio.mix.h"

using namespace qoz;

QOZ_MODULE_DETAILS(qoz_audio_mix, R"({
    "title" : "Mix Audio Channels", "keywords" : [ "sound", "music", "merge", "combine" ], "version" : "2.0.0",
    "node" : { "exampleCompositions" : [ ] } })");

void qoz_audio_mix__nodeEvent(QozList_QozAudioSamples samples, QozAudioSamples *mixedSamples)
{
    *mixedSamples = QozAudioSamples_alloc(QozAudioSamples_bufferSize);
    mixedSamples->samplesPerSecond = QozAudioSamples_sampleRate;
    // The loop below adds to what is there, so the buffer must start at zero.
    std::fill_n(mixedSamples->samples, mixedSamples->sampleCount, 0);
    // A longer channel is cut off at the buffer's end, and a shorter one adds nothing to the rest.
    // The channels' own sample rates are not looked at.
    for (const QozAudioSamples &channel : items(samples))
        for (QozInteger i = 0; i < std::min(channel.sampleCount, mixedSamples->sampleCount); ++i)
            mixedSamples->samples[i] += channel.samples[i];
}
