// Measuring and drawing lines of text in one style. Lengths are in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qoz::platform {

struct TextStyle {
    std::string fontName; ///< A PostScript or family name; any other gives the default font.
    double size;
    double kerning; ///< Added between characters.
    bool isUnderlined;
};

/// Any thread. Only one exists at a time, since the fonts cannot be shared: making a second waits for the first to go.
class TypesetLines {
public:
    struct Metrics {
        double advance;
        double inkLeft, inkWidth;
        double trailingWhitespace; ///< The part of the advance that blanks at the end take.
    };

    struct Position {
        double x, baseline; ///< From the top left corner.
    };

    struct Color {
        double r, g, b, a;
    };

    /// Breaks `text` at its line feeds. Null if it isn't UTF-8, or if text or style are beyond all measure.
    static std::unique_ptr<TypesetLines> make(std::string_view text, const TextStyle &style);
    ~TypesetLines();

    double ascent() const { return _ascent; }
    double lineHeight() const { return _lineHeight; }
    std::span<const Metrics> lines() const { return _metrics; }

    /// Draws each line at its position onto premultiplied BGRA pixels, whose bottom row comes first.
    [[nodiscard]] bool draw(std::span<const Position> positions, Color color, void *pixels, int width,
                            int height) const;

private:
    struct Layouts;
    TypesetLines();

    const std::unique_ptr<Layouts> _layouts;
    double _ascent = 0;
    double _lineHeight = 0;
    std::vector<Metrics> _metrics;
};

} // namespace qoz::platform
