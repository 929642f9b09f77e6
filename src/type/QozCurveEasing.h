// Which part of a curve is eased.
#pragma once

#include "type/Enumeration.h"

enum QozCurveEasing : int32_t { QozCurveEasing_In, QozCurveEasing_Out, QozCurveEasing_InOut, QozCurveEasing_Middle };

QOZ_DECLARE_ENUMERATION(QozCurveEasing);
