// How a frequency analysis groups its bins into bands.
#pragma once

#include "type/Enumeration.h"

enum QozAudioBinAverageType : int32_t {
    QozAudioBinAverageType_None,
    QozAudioBinAverageType_Quadratic,
    QozAudioBinAverageType_Logarithmic,
};

QOZ_DECLARE_ENUMERATION(QozAudioBinAverageType);
