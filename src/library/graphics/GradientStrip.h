// A list of colours as an image, for a shader to sample.
#pragma once

#include "library/graphics/QozImage.h"

namespace qoz {

/// Turns a premultiplied component into a byte.
using Quantizer = uint8_t (*)(float);

/// One pixel high, with a pixel for each colour; null for no colours or too many.
QozImage makeGradientStrip(std::span<const QozColor> colors, Quantizer quantize);

} // namespace qoz
