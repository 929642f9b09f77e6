// How an image is sampled outside its edges.
#pragma once

#include "type/Enumeration.h"

enum QozImageWrapMode : int32_t {
    QozImageWrapMode_None,
    QozImageWrapMode_ClampEdge,
    QozImageWrapMode_Repeat,
    QozImageWrapMode_MirroredRepeat,
};

QOZ_DECLARE_ENUMERATION(QozImageWrapMode);
