// A choice of audio device, or the description of one.
//
// An `id` other than -1 chooses the device of that index; or else a `name` that is not empty chooses the first device
// whose name contains it; or else the choice is the default device. `channelCount` only informs.
#pragma once

#include "type/QozText.h"

struct QozAudioInputDevice {
    QozInteger id;
    QozText name;
    QozInteger channelCount;

    auto handles() const { return std::tie(name); }
};

struct QozAudioOutputDevice {
    QozInteger id;
    QozText name;
    QozInteger channelCount;

    auto handles() const { return std::tie(name); }
};

QOZ_DECLARE_TYPE(QozAudioInputDevice);
QOZ_DECLARE_LIST(QozAudioInputDevice);
QOZ_DECLARE_TYPE(QozAudioOutputDevice);
QOZ_DECLARE_LIST(QozAudioOutputDevice);

extern "C" {

bool QozAudioInputDevice_areEqual(QozAudioInputDevice a, QozAudioInputDevice b);
bool QozAudioOutputDevice_areEqual(QozAudioOutputDevice a, QozAudioOutputDevice b);
}
