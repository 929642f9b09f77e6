// Points whose coordinates are formulas in "u", "time" and, on a surface, "v".
//
// The parameters step evenly from their minimum to their maximum; a single step lies midway. An invalid formula is
// logged and leaves the points at the origin. A null formula or a count below 1 gives an empty list, and so does a
// count that cannot be allocated, which is logged. Any thread may call both; recent formulas are not parsed again.
#pragma once

#include "type/QozPoint3d.h"
#include "type/QozText.h"

extern "C" {

QozList_QozPoint3d QozPointsParametric1d_generate(QozText x, QozText y, QozText z, QozInteger subdivisions,
                                                  QozReal time, QozReal uMin, QozReal uMax);

/// Row after row; "u" runs along a row.
QozList_QozPoint3d QozPointsParametric2d_generate(QozText x, QozText y, QozText z, QozInteger rows, QozInteger columns,
                                                  QozReal time, QozReal uMin, QozReal uMax, QozReal vMin, QozReal vMax);
}
