// Makes audio louder or quieter. A change of loudness is spread over one buffer, so that it does not click.
#pragma once

#include "node/Port.h"
#include "type/QozAudioSamples.h"
#include "type/QozReal.h"

namespace qoz::node {

struct AdjustLoudnessState {
    // The loudness at which the previous buffer ended, already limited to 0 or more. Starting at 0
    // makes the first buffer fade in from silence.
    QozReal lastLoudness = 0;
};

} // namespace qoz::node

extern "C" {

qoz::node::AdjustLoudnessState *qoz_audio_loudness__nodeInstanceInit();
// Without `samplesEvent` neither the output nor the state is touched, and the output keeps its
// former list. `loudnessEvent` is not used.
void qoz_audio_loudness__nodeInstanceEvent(QozList_QozAudioSamples samples, bool samplesEvent, QozReal loudness,
                                           bool loudnessEvent, QozList_QozAudioSamples *adjustedSamples,
                                           qoz::node::AdjustLoudnessState **cell);
void qoz_audio_loudness__nodeInstanceFini(qoz::node::AdjustLoudnessState **cell);
}

namespace qoz::node {

struct AdjustLoudness {
    static constexpr auto identifier = "qoz.audio.loudness", title = "Adjust Loudness", version = "2.0.0";
    // `loudness` is blocked because a new value alone makes no new audio: it is only read when the
    // next samples arrive. If it were open, its event would pass on the former buffers a second
    // time.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozAudioSamples_Type>("samples"),
        input<QozReal_Type>("loudness", Passage::blocked),
        output<QozList_QozAudioSamples_Type>("adjustedSamples"),
    };

    using State = AdjustLoudnessState;
    static constexpr auto init = qoz_audio_loudness__nodeInstanceInit;
    static constexpr auto event = qoz_audio_loudness__nodeInstanceEvent;
    static constexpr auto fini = qoz_audio_loudness__nodeInstanceFini;
};

} // namespace qoz::node
