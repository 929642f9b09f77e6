// Frequency analysis: from a frame of samples to an amplitude for each band.
#pragma once

#include "type/QozAudioBinAverageType.h"
#include "type/QozReal.h"

/// Reference-counted. It analyses one frame at a time.
using QozDsp = struct QozDspObject *;

/// Any other value means none.
enum QozDspWindowing : uint32_t {
    QozDspWindowing_None,
    QozDspWindowing_Hamming,
    QozDspWindowing_Hann,
    QozDspWindowing_Blackman,
};

extern "C" {

/// Logs and gives null unless `frameSize` is a power of two from 8 to 2^20.
QozDsp QozDsp_make(uint32_t frameSize, QozDspWindowing windowing);

/// An array of `*amplitudeCount` amplitudes, from low to high, that the caller frees. They are divided by the frame
/// size only when there is no window.
///
/// A null analyser gives null and leaves the count alone. A `sampleCount` other than the frame size is logged, and
/// gives null and a count of 0.
QozReal *QozDsp_frequenciesForSamples(QozDsp dsp, const QozReal *samples, uint32_t sampleCount,
                                      QozAudioBinAverageType averaging, uint32_t *amplitudeCount);

/// The destroy function of analysers.
void QozDsp_free(void *dsp);
}
