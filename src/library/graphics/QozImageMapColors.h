// Recolouring an image by its brightness.
#pragma once

#include "library/graphics/QozImage.h"
#include "type/QozReal.h"

/// A new image in which black has become the first colour and white the last, mixed in by `amount`.
/// A null image, or no colours, gives `image` itself.
extern "C" QozImage QozImage_mapColors(QozImage image, QozList_QozColor colors, QozReal amount);
