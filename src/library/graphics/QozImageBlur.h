// Gaussian blur.
#pragma once

#include "library/graphics/QozImage.h"
#include "type/QozBoolean.h"
#include "type/QozReal.h"

/// Keeps a context for its whole life. Used by one thread at a time.
using QozImageBlur = struct QozImageBlurInternal *;

extern "C" {

QozImageBlur QozImageBlur_make();
void QozImageBlur_free(void *blur);

/// A new image, or `image` itself for a radius (in pixels) too small to matter. With `expandBounds` the result grows
/// by the radius, rounded up, on every side.
QozImage QozImageBlur_blur(QozImageBlur blur, QozImage image, QozReal radius, QozBoolean expandBounds);

/// Once, within the image's bounds.
QozImage QozImage_blur(QozImage image, QozReal radius);
}
