// How a curve repeats.
#pragma once

#include "type/Enumeration.h"

enum QozLoopType : int32_t { QozLoopType_Loop, QozLoopType_Mirror, QozLoopType_None };

QOZ_DECLARE_ENUMERATION(QozLoopType);
