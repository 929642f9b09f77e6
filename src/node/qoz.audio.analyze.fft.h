// The amplitude of each frequency band in the latest samples.
#pragma once

#include "library/audio/QozDsp.h"
#include "node/Port.h"
#include "type/QozAudioBinAverageType.h"
#include "type/QozAudioBins.h"
#include "type/QozAudioSamples.h"
#include "type/QozReal.h"

namespace qoz::node {

// `makeState` makes both fields for the same frame size, and they must be replaced together: the
// event function takes the length of `history` as proof of what `dsp` was made for.
struct CalculateAmplitudesState {
    Retained<QozDsp> dsp;
    std::vector<QozReal> history; ///< One frame of the latest samples, oldest first.
};

} // namespace qoz::node

extern "C" {

qoz::node::CalculateAmplitudesState *qoz_audio_analyze_fft__nodeInstanceInit(QozAudioBins frequencyBins);
// Stores a newly made list through `amplitudes` without releasing the old one; `LentOutput`
// settles both references after the call.
void qoz_audio_analyze_fft__nodeInstanceEvent(qoz::node::CalculateAmplitudesState **cell, QozAudioSamples samples,
                                              QozAudioBins frequencyBins, QozAudioBinAverageType frequencyBinAveraging,
                                              QozList_QozReal *amplitudes);
void qoz_audio_analyze_fft__nodeInstanceFini(qoz::node::CalculateAmplitudesState **cell);
}

namespace qoz::node {

struct CalculateAmplitudes {
    static constexpr auto identifier = "qoz.audio.analyze.fft", title = "Calculate Amplitude for Frequencies",
                          version = "1.0.0";
    // Parameters are matched to these ports by type and in this order. The init function takes
    // only `frequencyBins`, so binding passes over `samples` to reach it. A port moved here must
    // move in the functions' parameters too.
    static constexpr Port ports[] = {
        refresh,
        input<QozAudioSamples_Type>("samples"),
        input<QozAudioBins_Type>("frequencyBins"),
        input<QozAudioBinAverageType_Type>("frequencyBinAveraging"),
        output<QozList_QozReal_Type>("amplitudes"),
    };

    using State = CalculateAmplitudesState;
    static constexpr auto init = qoz_audio_analyze_fft__nodeInstanceInit;
    static constexpr auto event = qoz_audio_analyze_fft__nodeInstanceEvent;
    static constexpr auto fini = qoz_audio_analyze_fft__nodeInstanceFini;
};

} // namespace qoz::node
