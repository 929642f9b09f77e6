/*
 * Lays out lines of text with Pango and paints them with Cairo into memory that the caller
 * provides. `make` checks the style and text, takes the font lock, picks a font, and then builds
 * and measures one layout for each line. `draw` paints those same layouts, so what appears agrees
 * with what was measured. The lock lives in the object beside the layouts and is held until the
 * object is destroyed, which covers every use of the shared Pango context.
 */
#include "platform/text/TypesetLines.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace qoz::platform {
namespace {

template <auto destroy>
struct Destroy {
    void operator()(auto *object) const { destroy(object); }
};

template <class T, auto destroy = g_object_unref>
using Owned = std::unique_ptr<T, Destroy<destroy>>;

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

/// Pango counts in 1024ths of a pixel in an int, which a line that may be longer than this could overflow.
constexpr double greatestLength = 1 << 20;

/// The largest size that FreeType renders.
constexpr double greatestSize = 1 << 14;

std::mutex fontMutex;

/// Unhinted and in shades of grey, so that text scales evenly and suits any background.
PangoContext *sharedContext()
{
    // Built on first use, under the lock that `make` already holds, and then kept for good. The
    // context holds its own reference to the font map, so `fonts` may let go of it.
    static PangoContext *const instance = [] {
        const Owned<PangoFontMap> fonts{pango_cairo_font_map_new()};
        PangoContext *context = pango_font_map_create_context(fonts.get());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        return context;
    }();
    return instance;
}

/// Null if no font has that name.
FontDescription findByPostScriptName(const std::string &name)
{
    // Only the properties listed below come back from Fontconfig. They are what describes the font
    // to Pango, which looks it up by family and style rather than by PostScript name.
    const Owned<FcPattern, FcPatternDestroy> wanted{
        FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.c_str(), nullptr)};
    const Owned<FcObjectSet, FcObjectSetDestroy> properties{
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr)};
    const Owned<FcFontSet, FcFontSetDestroy> found{FcFontList(nullptr, wanted.get(), properties.get())};
    return FontDescription{found && found->nfont ? pango_fc_font_description_from_pattern(found->fonts[0], false)
                                                 : nullptr};
}

FontDescription describeFont(const TextStyle &style)
{
    FontDescription font = findByPostScriptName(style.fontName);
    if (!font) {
        font.reset(pango_font_description_new());
        const bool isUsable = !style.fontName.empty() && g_utf8_validate(style.fontName.c_str(), -1, nullptr);
        pango_font_description_set_family(font.get(), isUsable ? style.fontName.c_str() : "sans-serif");
    }
    // An absolute size is in pixels and doesn't depend on the resolution: 12 becomes 12288 units.
    // The lower bound keeps a tiny size from being rounded down to 0.
    pango_font_description_set_absolute_size(font.get(), std::max(style.size * PANGO_SCALE, 1.));
    return font;
}

Owned<PangoLayout> makeLayout(const TextStyle &style, const PangoFontDescription &font)
{
    const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    if (style.isUnderlined)
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    // Even a spacing of 0 would break up ligatures.
    if (const int spacing = pango_units_from_double(style.kerning))
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));

    Owned<PangoLayout> layout{pango_layout_new(sharedContext())};
    pango_layout_set_font_description(layout.get(), &font);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_single_paragraph_mode(layout.get(), true);
    return layout;
}

/// Leaves `line` as the layout's text.
TypesetLines::Metrics measure(PangoLayout *layout, std::string_view line)
{
    PangoRectangle ink, logical;
    const auto layOut = [&](std::string_view text) {
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), &ink, &logical);
        return pango_units_to_double(logical.width);
    };
    // For "ab  " the last character that isn't blank is at 1, so 2 characters remain. If all are
    // blank, the search gives npos, which wraps to 0 when 1 is added, and the whole advance counts
    // as trailing whitespace.
    const std::string_view trimmed = line.substr(0, line.find_last_not_of(" \t") + 1);
    const double trimmedAdvance = layOut(trimmed);
    // The full line must come second: `ink` and the layout's text are left from the last call, and
    // `draw` needs the blanks, which may be underlined.
    const double advance = trimmed == line ? trimmedAdvance : layOut(line);
    return {advance, pango_units_to_double(ink.x), pango_units_to_double(ink.width), advance - trimmedAdvance};
}

} // namespace

struct TypesetLines::Layouts {
    // Declared first so that it is released last, after the layouts are gone. A thread that still
    // has a `TypesetLines` must not make another, since it would wait for itself.
    const std::lock_guard<std::mutex> lock{fontMutex};
    std::vector<Owned<PangoLayout>> ofLines;
};

TypesetLines::TypesetLines() : _layouts{std::make_unique<Layouts>()} {}

TypesetLines::~TypesetLines() = default;

std::unique_ptr<TypesetLines> TypesetLines::make(std::string_view text, const TextStyle &style)
{
    // An upper estimate of the pixels that one byte of text may take up.
    const double generousAdvance = 2 * style.size + std::fabs(style.kerning);
    // Phrased as a negation so that NaN in size or kerning, which fails every comparison, is
    // refused too.
    if (!(style.size > 0 && style.size <= greatestSize && generousAdvance <= greatestLength)
        || !g_utf8_validate_len(text.data(), text.size(), nullptr))
        return nullptr;

    // Takes the lock, so it precedes all use of Pango. The font and metrics below are destroyed
    // before it on an early return.
    std::unique_ptr<TypesetLines> typeset{new TypesetLines};
    const FontDescription font = describeFont(style);
    const Owned<PangoFontMetrics, pango_font_metrics_unref> metrics{
        pango_context_get_metrics(sharedContext(), font.get(), nullptr)};
    const int ascent = pango_font_metrics_get_ascent(metrics.get());
    const int withoutLeading = ascent + pango_font_metrics_get_descent(metrics.get());
    typeset->_ascent = pango_units_to_double(ascent);
    typeset->_lineHeight =
        pango_units_to_double(std::max(withoutLeading, pango_font_metrics_get_height(metrics.get())));

    // The `<=` gives empty text one line, and "a\n" two: "a", then an empty one at start 2.
    for (size_t start = 0; start <= text.size();) {
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        // At size 16 without kerning a byte counts 32 pixels, so a line of 32768 bytes passes and
        // one more byte is refused. The number of lines so far is held to the same limit.
        if (static_cast<double>(std::max(line.size(), typeset->_metrics.size())) * generousAdvance > greatestLength)
            return nullptr;
        typeset->_metrics.push_back(
            measure(typeset->_layouts->ofLines.emplace_back(makeLayout(style, *font)).get(), line));
        start += line.size() + 1;
    }
    return typeset;
}

bool TypesetLines::draw(std::span<const Position> positions, Color color, void *pixels, int width, int height) const
{
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        static_cast<unsigned char *>(pixels), CAIRO_FORMAT_ARGB32, width, height, 4 * width)};
    const Owned<cairo_t, cairo_destroy> painter{cairo_create(surface.get())};
    // Cairo applies the later call first, so y becomes height − y: in 100 rows, a baseline at 20
    // lands on row 80 of memory. In the other order everything would fall outside the surface.
    cairo_translate(painter.get(), 0, height);
    cairo_scale(painter.get(), 1, -1);
    cairo_set_source_rgba(painter.get(), color.r, color.g, color.b, color.a);
    // There must be no more positions than lines, since each indexes a layout.
    for (size_t i = 0; i < positions.size(); ++i) {
        cairo_move_to(painter.get(), positions[i].x, positions[i].baseline);
        pango_cairo_show_layout_line(painter.get(), pango_layout_get_line_readonly(_layouts->ofLines[i].get(), 0));
    }
    cairo_surface_flush(surface.get());
    // Errors stick to the painter, including a failure to create its surface, so one check at the
    // end covers all steps.
    return cairo_status(painter.get()) == CAIRO_STATUS_SUCCESS;
}

} // namespace qoz::platform
