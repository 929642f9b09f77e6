// The bits in each channel of an image's pixels.
#pragma once

#include "type/Enumeration.h"

enum QozImageColorDepth : int32_t { QozImageColorDepth_8, QozImageColorDepth_16 };

QOZ_DECLARE_ENUMERATION(QozImageColorDepth);

/// The internal format of a texture for pixels in `baseFormat`.
extern "C" uint32_t QozImageColorDepth_getGlInternalFormat(uint32_t baseFormat, QozImageColorDepth depth);
