/*
 * Converts font descriptions to and from JSON, summarises them, and compares them in two ways.
 * Equality goes through the tolerant comparison of reals, while ordering builds a tuple of exact
 * values. Alignment gets an extra step on reading, which turns the result back into its key to
 * notice text that was not understood.
 */
#include "type/QozFont.h"

#include "base/QozLog.h"
#include "type/Components.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozFont, R"({
    "title" : "Font", "description" : "A font description: family, style, point size, underline.",
    "keywords" : [ "text", "style", "bold", "italic", "sans", "serif", "monospace", "kerning", "spacing",
                   "double-space", "alignment", "left", "center", "right" ],
    "version" : "1.0.0",
    "dependencies" : [ "QozBoolean", "QozColor", "QozHorizontalAlignment", "QozInteger", "QozReal", "QozText" ] })");

namespace {

std::string keyOf(QozHorizontalAlignment alignment)
{
    // The text belongs to the temporary JSON object, so it is copied into the returned string
    // before that object is released.
    return json::string(json::Owned{QozHorizontalAlignment_getJson(alignment)}.get());
}

QozHorizontalAlignment readAlignment(json_object *json)
{
    const QozHorizontalAlignment alignment = QozHorizontalAlignment_makeFromJson(json);
    // Text that names no alignment, such as "middle", cannot equal the key of whatever was chosen
    // instead. It is logged, and reading goes on with that choice.
    if (const char *text = orElse(json_object_get_string(json)); text != keyOf(alignment))
        QOZ_LOG("no alignment for [%s]", text);
    return alignment;
}

auto orderKey(const QozFont &font)
{
    // A null name sorts before an empty one, which the flag in front ensures, since both give the
    // same text. The key borrows the characters of the name and must not outlive it. Changing the
    // order of the entries changes how fonts sort.
    return std::tuple{
        font.fontName != nullptr,   std::string_view{orElse(font.fontName)}, font.pointSize,        font.underline,
        components::of(font.color), static_cast<uint32_t>(font.alignment),   font.characterSpacing, font.lineSpacing};
}

} // namespace

QozFont QozFont_makeFromJson(json_object *json)
{
    // Starting values, in place before any member is read: opaque white and normal spacing. The
    // rest begins at zero, which means no name, size 0, no underline and left alignment.
    QozFont font{.color = {1, 1, 1, 1}, .characterSpacing = 1, .lineSpacing = 1};
    json::read(json, "fontName", font.fontName, QozText_makeFromJson);
    json::read(json, "pointSize", font.pointSize, QozReal_makeFromJson);
    json::read(json, "underline", font.underline, QozBoolean_makeFromJson);
    json::read(json, "color", font.color, QozColor_makeFromJson);
    // Takes the logging reader instead of the plain one, unlike the other members.
    json::read(json, "alignment", font.alignment, readAlignment);
    json::read(json, "characterSpacing", font.characterSpacing, QozReal_makeFromJson);
    json::read(json, "lineSpacing", font.lineSpacing, QozReal_makeFromJson);
    return font;
}

json_object *QozFont_getJson(QozFont value)
{
    return json::makeObject({
        {"fontName", QozText_getJson(value.fontName)},
        {"pointSize", QozReal_getJson(value.pointSize)},
        {"underline", QozBoolean_getJson(value.underline)},
        {"color", QozColor_getJson(value.color)},
        {"alignment", QozHorizontalAlignment_getJson(value.alignment)},
        {"characterSpacing", QozReal_getJson(value.characterSpacing)},
        {"lineSpacing", QozReal_getJson(value.lineSpacing)},
    });
}

char *QozFont_getSummary(QozFont value)
{
    // The colour summary and the alignment key are temporaries that last until the call returns,
    // so their pointers hold good while the text is formatted.
    return QozText_format("%s %gpt<ul><li>color %s</li>%s<li>%s-aligned</li>"
                          "<li>character spacing: %g</li><li>line spacing: %g</li></ul>",
                          orElse(value.fontName, "(no font)"), value.pointSize,
                          CString{QozColor_getSummary(value.color)}.get(), value.underline ? "<li>underlined</li>" : "",
                          keyOf(value.alignment).c_str(), value.characterSpacing, value.lineSpacing);
}

QozFont QozFont_make(QozText fontName, QozReal pointSize, QozBoolean underline, QozColor color,
                     QozHorizontalAlignment alignment, QozReal characterSpacing, QozReal lineSpacing)
{
    // Filled by position. The two spacings are both reals, so swapping them here or in the struct
    // would still compile.
    return {fontName, pointSize, underline, color, alignment, characterSpacing, lineSpacing};
}

bool QozFont_areEqual(QozFont a, QozFont b)
{
    // Names, reals and colours go through their own comparisons; underline and alignment must
    // match exactly.
    return QozText_areEqual(a.fontName, b.fontName) && QozReal_areEqual(a.pointSize, b.pointSize)
           && a.underline == b.underline && QozColor_areEqual(a.color, b.color) && a.alignment == b.alignment
           && QozReal_areEqual(a.characterSpacing, b.characterSpacing)
           && QozReal_areEqual(a.lineSpacing, b.lineSpacing);
}

bool QozFont_isLessThan(QozFont a, QozFont b)
{
    // Fonts whose sizes differ by less than the equality tolerance still have an order here. A
    // tolerant comparison would not be transitive and could break sorted containers.
    return orderKey(a) < orderKey(b);
}
