// One buffer of one audio channel. A list of them holds one buffer per channel.
#pragma once

#include "type/QozInteger.h"
#include "type/QozReal.h"

struct QozAudioSamples {
    QozInteger sampleCount;
    QozReal *samples; ///< Reference-counted, and shared by the copies of this record; null if there are none.
    QozReal samplesPerSecond;

    auto handles() const { return std::tie(samples); }
};

QOZ_DECLARE_TYPE(QozAudioSamples);
QOZ_DECLARE_LIST(QozAudioSamples);

extern "C" {

/// The format of all live audio: 512 frames a buffer, 48000 a second.
extern const QozInteger QozAudioSamples_bufferSize;
extern const QozReal QozAudioSamples_sampleRate;

/// The caller fills in the samples and the rate. A count that cannot be allocated is logged and gives no samples.
QozAudioSamples QozAudioSamples_alloc(QozInteger sampleCount);

/// Whether there is nothing to hear: no samples, or only silent ones.
bool QozAudioSamples_isEmpty(QozAudioSamples buffer);

/// Whether there are samples, silent or not.
bool QozAudioSamples_isPopulated(QozAudioSamples buffer);
}

namespace qoz {

/// The samples of a buffer, for loops and algorithms.
inline std::span<QozReal> items(QozAudioSamples buffer)
{
    return {buffer.samples, buffer.samples && buffer.sampleCount > 0 ? static_cast<size_t>(buffer.sampleCount) : 0};
}

} // namespace qoz
