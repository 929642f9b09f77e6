// How many bins a frequency analysis reports.
#pragma once

#include "type/Enumeration.h"

/// Each is named after its number of bins; its value is the frame size, in samples, that gives so many.
enum QozAudioBins : int32_t {
    QozAudioBins_3 = 8,
    QozAudioBins_7 = 16,
    QozAudioBins_15 = 32,
    QozAudioBins_31 = 64,
    QozAudioBins_63 = 128,
    QozAudioBins_127 = 256,
    QozAudioBins_255 = 512,
    QozAudioBins_511 = 1024,
    QozAudioBins_1023 = 2048,
    QozAudioBins_2047 = 4096,
};

QOZ_DECLARE_ENUMERATION(QozAudioBins);
