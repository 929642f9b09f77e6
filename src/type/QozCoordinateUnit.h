// The unit of a coordinate on a screen.
#pragma once

#include "type/Enumeration.h"

enum QozCoordinateUnit : int32_t { QozCoordinateUnit_Points, QozCoordinateUnit_Pixels };

QOZ_DECLARE_ENUMERATION(QozCoordinateUnit);
QOZ_DECLARE_ENUMERATION_ORDER(QozCoordinateUnit);
