// How a foreground is blended with the background beneath it.
#pragma once

#include "type/Enumeration.h"

// The values count up from 0 in the order written, so inserting or moving a mode renumbers those
// after it for whoever holds the number. A new mode also needs a row in the table, which supplies
// its key and label.
enum QozBlendMode : int32_t {
    QozBlendMode_Normal,
    QozBlendMode_Multiply,
    QozBlendMode_DarkerComponent,
    QozBlendMode_DarkerColor,
    QozBlendMode_LinearBurn,
    QozBlendMode_ColorBurn,
    QozBlendMode_Screen,
    QozBlendMode_LighterComponent,
    QozBlendMode_LighterColor,
    QozBlendMode_LinearDodge,
    QozBlendMode_ColorDodge,
    QozBlendMode_Overlay,
    QozBlendMode_SoftLight,
    QozBlendMode_HardLight,
    QozBlendMode_VividLight,
    QozBlendMode_LinearLight,
    QozBlendMode_PinLight,
    QozBlendMode_HardMix,
    QozBlendMode_Difference,
    QozBlendMode_Exclusion,
    QozBlendMode_Subtract,
    QozBlendMode_Divide,
    QozBlendMode_Hue,
    QozBlendMode_Saturation,
    QozBlendMode_Color,
    QozBlendMode_Luminosity,
    QozBlendMode_Power,
};

QOZ_DECLARE_ENUMERATION(QozBlendMode);
