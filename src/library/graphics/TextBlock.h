// A text laid out in a font: its lines aligned and spaced, with a pixel of margin on every side.
#pragma once

#include "library/graphics/QozImage.h"
#include "type/QozFont.h"

namespace qoz {

/// In pixels; 0 × 0 for a text that cannot be laid out.
QozPoint2d measureText(QozText text, const QozFont &font, double scale);

/// A new image of that size, upright; or null.
QozImage rasterizeText(QozText text, const QozFont &font, double scale);

} // namespace qoz
