/*
 * Premultiplies the colours, quantizes their components into a heap array in the byte order of
 * GL_BGRA, and hands the array to a one-row image, whose callback deletes it.
 */
#include "library/graphics/GradientStrip.h"

#include "platform/gl/OpenGl.h"

QozImage qoz::makeGradientStrip(std::span<const QozColor> colors, Quantizer quantize)
{
    auto *bytes = new uint8_t[4 * colors.size()];
    uint8_t *next = bytes;
    for (const QozColor &color : colors) {
        const auto [r, g, b, a] = QozColor_premultiply(color);
        for (float component : {b, g, r, a})
            *next++ = quantize(component);
    }
    return QozImage_makeFromBuffer(bytes, GL_BGRA, colors.size(), 1, QozImageColorDepth_8,
                                   [](void *pixels) { delete[] static_cast<uint8_t *>(pixels); });
}
