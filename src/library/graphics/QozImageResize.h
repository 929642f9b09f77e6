// Resizing an image.
#pragma once

#include "library/graphics/QozImageRenderer.h"

enum QozSizingMode : int32_t {
    QozSizingMode_Stretch,
    QozSizingMode_Fit,  ///< Keeps the aspect ratio and shows the whole image, between transparent bands.
    QozSizingMode_Fill, ///< Keeps the aspect ratio and crops.
};

extern "C" {

QozShader QozImageResize_makeShader();

/// A new image, or null. The caller keeps `shader` and `renderer` from call to call.
QozImage QozImageResize_resize(QozImage image, QozShader shader, QozImageRenderer renderer, QozSizingMode mode,
                               QozInteger width, QozInteger height);
}
