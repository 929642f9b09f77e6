/*
 * Turns a text into positioned lines, then either reports the block's size or draws it. Both
 * public functions go through layOut, so with the same arguments the measured size is that of the
 * image. A Block owns the typeset lines and is dropped before the image is made.
 */
#include "library/graphics/TextBlock.h"

#include "library/graphics/ImageInternals.h"
#include "platform/gl/OpenGl.h"
#include "platform/text/TypesetLines.h"

namespace qoz {
namespace {

using platform::TypesetLines;

/// For a font that has no size.
constexpr double defaultPointSize = 12;
constexpr double margin = 1;

struct Block {
    std::unique_ptr<TypesetLines> typeset;
    std::vector<TypesetLines::Position> positions;
    double width = 0, height = 0; ///< Whole pixels.
};

double widthOf(const TypesetLines::Metrics &line)
{
    return std::max(line.advance, line.inkWidth) + line.trailingWhitespace;
}

/// How much of the room beside a line lies to its left.
double shareOnLeft(QozHorizontalAlignment alignment)
{
    return alignment == QozHorizontalAlignment_Right ? 1 : alignment == QozHorizontalAlignment_Center ? .5 : 0;
}

std::optional<Block> layOut(QozText text, const QozFont &font, double scale)
{
    const double size = scale * (font.pointSize == 0 ? defaultPointSize : font.pointSize);
    // A spacing of 1 adds nothing; 1.1 at 20 points and scale 2 gives 2 * .1 * 20 = 4.
    const double kerning = scale * (font.characterSpacing - 1) * font.pointSize;
    Block block{TypesetLines::make(text, {orElse(font.fontName), size, kerning, font.underline != 0})};
    if (!block.typeset)
        return std::nullopt;

    double left = 0, width = 0;
    for (const TypesetLines::Metrics &line : block.typeset->lines()) {
        left = std::min(left, line.inkLeft);
        width = std::max(width, widthOf(line));
    }

    double top = 0, height = 0;
    for (const TypesetLines::Metrics &line : block.typeset->lines()) {
        block.positions.push_back({margin - left + (width - widthOf(line)) * shareOnLeft(font.alignment),
                                   margin + top + block.typeset->ascent()});
        height = top + block.typeset->lineHeight();
        top += block.typeset->lineHeight() * font.lineSpacing;
    }

    block.width = std::ceil(width) + 2 * margin;
    block.height = std::ceil(height) + 2 * margin;
    // Negative spacing can bring the height to zero or below, which gives no block; nor does a
    // non-number.
    return block.height > 0 && block.height <= UINT32_MAX ? std::optional{std::move(block)} : std::nullopt;
}

} // namespace

QozPoint2d measureText(QozText text, const QozFont &font, double scale)
{
    const std::optional block = layOut(text, font, scale);
    return block ? QozPoint2d{static_cast<float>(block->width), static_cast<float>(block->height)} : QozPoint2d{};
}

QozImage rasterizeText(QozText text, const QozFont &font, double scale)
{
    std::optional block = layOut(text, font, scale);
    if (!block)
        return nullptr;
    const auto width = static_cast<uint32_t>(block->width), height = static_cast<uint32_t>(block->height);
    if (!checkImageSize(width, height))
        return nullptr;

    // Zeroed, so pixels that the text leaves alone stay transparent. Widening to size_t first
    // keeps the product from wrapping at 32 bits.
    std::unique_ptr<void, Free> pixels{std::calloc(size_t{width} * height, 4)};
    const auto [r, g, b, a] = font.color;
    if (!pixels || !block->typeset->draw(block->positions, {r, g, b, a}, pixels.get(), width, height))
        return nullptr;
    block.reset();
    return QozImage_makeFromBuffer(pixels.release(), GL_BGRA, width, height, QozImageColorDepth_8, Free{});
}

} // namespace qoz
