/*
 * Keeps an audio input open for the chosen device and registers the node's trigger with it, so
 * that the input can call it with received channels. Init opens the input, but the trigger is
 * added only by the start function. Update and event share one path that moves the trigger to
 * another input when the device changes. `isListening` tells that path whether the new input gets
 * the trigger at all.
 */
#include "node/qoz.audio.receive.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_audio_receive, R"({
    "title" : "Receive Live Audio", "keywords" : [ "sound", "microphone", "music", "listen", "device" ],
    "version" : "1.0.1", "dependencies" : [ "QozAudio" ], "node" : { "isInterface" : true,
    "exampleCompositions" : [ ] } })");

namespace {

// Leaves `audioIn` null if the device cannot be had, but records the device even then, so that
// later calls compare with what was last asked for. It does not touch triggers: the caller takes
// them off before and adds them after.
void updateDevice(ReceiveLiveAudioState &context, QozAudioInputDevice device)
{
    context.device.reset(device);
    // The old stream is closed first, in case both records mean one device that can be opened only once.
    context.audioIn.reset();
    const AddressLease lease;
    context.audioIn.reset(QozAudioIn_getShared(device));
}

} // namespace

ReceiveLiveAudioState *qoz_audio_receive__nodeInstanceInit(QozAudioInputDevice device)
{
    auto *context = registered(new ReceiveLiveAudioState, "context");
    updateDevice(*context, device);
    return context;
}

void qoz_audio_receive__nodeInstanceTriggerStart(ReceiveLiveAudioState **cell,
                                                 void (*receivedChannels)(QozList_QozAudioSamples))
{
    (*cell)->isListening = true;
    // The flag is set even if there is no input yet. A later update that obtains one then adds the
    // trigger.
    QozAudioIn_addTrigger((*cell)->audioIn, receivedChannels);
}

void qoz_audio_receive__nodeInstanceTriggerUpdate(ReceiveLiveAudioState **cell, QozAudioInputDevice device,
                                                  void (*receivedChannels)(QozList_QozAudioSamples))
{
    ReceiveLiveAudioState &context = **cell;
    // A device that could not be had is asked for again: it may have been busy only for the moment.
    if (QozAudioInputDevice_areEqual(device, context.device) && context.audioIn)
        return;
    // This has to come before `updateDevice`, which gives up the old input: afterwards the trigger
    // could no longer be taken off it from here.
    QozAudioIn_removeTrigger(context.audioIn, receivedChannels);
    updateDevice(context, device);
    if (context.isListening)
        QozAudioIn_addTrigger(context.audioIn, receivedChannels);
}

void qoz_audio_receive__nodeInstanceEvent(ReceiveLiveAudioState **cell, QozAudioInputDevice device,
                                          void (*receivedChannels)(QozList_QozAudioSamples))
{
    // An event does the same as an update, so it also asks again for a device that was not to be
    // had. Before the start or after the stop it changes the input without adding the trigger.
    qoz_audio_receive__nodeInstanceTriggerUpdate(cell, device, receivedChannels);
}

void qoz_audio_receive__nodeInstanceTriggerStop(ReceiveLiveAudioState **cell,
                                                void (*receivedChannels)(QozList_QozAudioSamples))
{
    (*cell)->isListening = false;
    // The trigger is found by its function, so this must be the one that was added. The input
    // stays open for another start.
    QozAudioIn_removeTrigger((*cell)->audioIn, receivedChannels);
}

// Gives up the references to the device and the input. Taking off the trigger is left to the stop
// function.
void qoz_audio_receive__nodeInstanceFini(ReceiveLiveAudioState **cell)
{
    **cell = {};
}
