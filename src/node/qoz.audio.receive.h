// Fires each buffer that a live audio input delivers, as a list of its channels.
#pragma once

#include "library/audio/QozAudio.h"
#include "node/Port.h"
#include "type/QozAudioDevice.h"
#include "type/QozAudioSamples.h"

namespace qoz::node {

// `device` and `audioIn` change together in `updateDevice`; `isListening` changes only on start
// and stop, and so outlasts a change of device.
struct ReceiveLiveAudioState {
    // The device last asked for, whether or not it could be opened. Updates compare with it to
    // leave a running input alone.
    Retained<QozAudioInputDevice> device;
    Retained<QozAudioIn> audioIn; ///< Null if the device cannot be opened.
    bool isListening = false;     ///< Triggers are started, so a new input is to be given the trigger too.
};

} // namespace qoz::node

extern "C" {

// Opens the input at once, but takes no trigger, so nothing is fired until the start function has
// run.
qoz::node::ReceiveLiveAudioState *qoz_audio_receive__nodeInstanceInit(QozAudioInputDevice device);
void qoz_audio_receive__nodeInstanceTriggerStart(qoz::node::ReceiveLiveAudioState **cell,
                                                 void (*receivedChannels)(QozList_QozAudioSamples));
// Does nothing while the device is the same and its input is open. Otherwise it replaces the
// input, and hands it the trigger if the node is listening.
void qoz_audio_receive__nodeInstanceTriggerUpdate(qoz::node::ReceiveLiveAudioState **cell, QozAudioInputDevice device,
                                                  void (*receivedChannels)(QozList_QozAudioSamples));
// Takes the trigger although `event` is only required to take inputs and outputs: it may have to
// move the trigger to another input.
void qoz_audio_receive__nodeInstanceEvent(qoz::node::ReceiveLiveAudioState **cell, QozAudioInputDevice device,
                                          void (*receivedChannels)(QozList_QozAudioSamples));
void qoz_audio_receive__nodeInstanceTriggerStop(qoz::node::ReceiveLiveAudioState **cell,
                                                void (*receivedChannels)(QozList_QozAudioSamples));
void qoz_audio_receive__nodeInstanceFini(qoz::node::ReceiveLiveAudioState **cell);
}

namespace qoz::node {

struct ReceiveLiveAudio {
    static constexpr auto identifier = "qoz.audio.receive", title = "Receive Live Audio", version = "1.0.1";
    // There is no output, so received audio leaves only by the trigger. Its type makes
    // `receivedChannels` a function that takes a list of channels.
    static constexpr Port ports[] = {
        refresh,
        input<QozAudioInputDevice_Type>("device"),
        trigger<QozList_QozAudioSamples_Type>("receivedChannels"),
    };

    using State = ReceiveLiveAudioState;
    static constexpr auto init = qoz_audio_receive__nodeInstanceInit;
    // Start, update and stop must be given the same trigger function, since it is by this that the
    // input adds and removes it. `describe` finds these three by their names; a misspelt one would
    // silently stay `noOperation`.
    static constexpr auto triggerStart = qoz_audio_receive__nodeInstanceTriggerStart;
    static constexpr auto triggerUpdate = qoz_audio_receive__nodeInstanceTriggerUpdate;
    static constexpr auto event = qoz_audio_receive__nodeInstanceEvent;
    static constexpr auto triggerStop = qoz_audio_receive__nodeInstanceTriggerStop;
    static constexpr auto fini = qoz_audio_receive__nodeInstanceFini;
};

} // namespace qoz::node
