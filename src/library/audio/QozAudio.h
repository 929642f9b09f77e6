// Live audio. All the users of a device share one stream, which runs for as long as any of them retains its handle.
//
// Any thread may call these functions, and each accepts a null handle. Triggers are called on the device's audio
// thread: they must return quickly, retain what they keep, and neither change triggers nor release a handle.
#pragma once

#include "type/QozAudioDevice.h"
#include "type/QozAudioSamples.h"

using QozAudioIn = struct _QozAudio_internal *;
using QozAudioOut = struct _QozAudio_internal *;

extern "C" {

/// The devices that have at least one such channel.
QozList_QozAudioInputDevice QozAudio_getInputDevices();
QozList_QozAudioOutputDevice QozAudio_getOutputDevices();

/// Null if the device cannot be opened, which is logged the first time. The caller retains the handle; where another
/// thread might release it meanwhile, a `qoz::AddressLease` around both steps keeps it alive.
QozAudioIn QozAudioIn_getShared(QozAudioInputDevice device);
QozAudioOut QozAudioOut_getShared(QozAudioOutputDevice device);

/// The trigger receives each buffer of input.
void QozAudioIn_addTrigger(QozAudioIn input, void (*trigger)(QozList_QozAudioSamples channels));
void QozAudioIn_removeTrigger(QozAudioIn input, void (*trigger)(QozList_QozAudioSamples channels));

/// The trigger is called before each buffer of output is mixed, with the seconds since the stream started.
void QozAudioOut_addTrigger(QozAudioOut output, void (*trigger)(QozReal streamTime));
void QozAudioOut_removeTrigger(QozAudioOut output, void (*trigger)(QozReal streamTime));

/// Queues one buffer of output. `sender` is any address that tells this stream of buffers from the others.
void QozAudioOut_sendChannels(QozAudioOut output, QozList_QozAudioSamples channels, const void *sender);

/// The factory of the pool of devices, and their destroy function.
_QozAudio_internal *QozAudio_make(uint32_t deviceIndex);
void QozAudio_destroy(void *block);

/// Serves one buffer of the device `context`. `output` and `input` are null or hold one channel after another.
int QozAudio_receivedEvent(void *output, void *input, unsigned int frameCount, double streamTime, unsigned int status,
                           void *context);
}
