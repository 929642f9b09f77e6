// Sums channels into one buffer of the live format.
#pragma once

#include "node/Port.h"
#include "type/QozAudioSamples.h"

// Stores a newly allocated buffer through `mixedSamples`; the caller settles the references to it
// and to the old one.
extern "C" void qoz_audio_mix__nodeEvent(QozList_QozAudioSamples samples, QozAudioSamples *mixedSamples);

namespace qoz::node {

// Without a `State`, `describe` leaves init and fini as `noOperation`: each mix depends on the
// current input alone.
struct MixAudioChannels {
    static constexpr auto identifier = "qoz.audio.mix", title = "Mix Audio Channels", version = "2.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozAudioSamples_Type>("samples"),
        output<QozAudioSamples_Type>("mixedSamples"),
    };
    static constexpr auto event = qoz_audio_mix__nodeEvent;
};

} // namespace qoz::node
