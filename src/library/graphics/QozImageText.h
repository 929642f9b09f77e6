// Text as images, and the cache that lets a renderer ask for the same one at every frame. Any thread.
#pragma once

#include "library/graphics/QozImage.h"
#include "type/QozFont.h"

extern "C" {

/// Null for a text that is empty, isn't UTF-8 or is too large for a texture. The image belongs to the cache, which
/// keeps it for at least a second; whoever needs it for longer retains it.
QozImage QozImage_makeText(QozText text, QozFont font, float backingScaleFactor);

/// Centred, and as large in pixels as the text's image at a backing scale of 1.
QozRectangle QozImage_getTextRectangle(QozText text, QozFont font);

/// Empties the cache. Runs by itself when the composition stops.
void QozImageTextCache_fini();
}
