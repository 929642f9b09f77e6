/*
 * Reads, writes, compares and converts colours. Hex text and the conversions from other colour
 * models all end in the same four unpremultiplied floats, red first and alpha last, and the
 * component helpers walk them by position. Conversions in HSLA and CMYKA treat alpha as a
 * passenger. Averaging is the one step that weights by opacity, so it premultiplies first and
 * divides the weight out at the end.
 */
#include "type/QozColor.h"

#include "type/Components.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozColor, R"json({
    "title" : "Color",
    "description" : "A color, with component values specifying red, green, blue, and alpha (opacity).",
    "keywords" : [ "rgba" ], "version" : "1.0.0", "dependencies" : [ "QozList_QozColor", "QozReal", "QozText" ] })json");
QOZ_DEFINE_LIST(QozColor);
QOZ_DEFINE_LIST_ORDER(QozColor);

namespace {

// Must stay in the order of the struct's fields, since components are also reached by index, with
// alpha at 3.
constexpr components::Keys keys{"r", "g", "b", "a"};

/// Three or four components, of one digit each or of two.
QozColor readHex(std::string_view digits)
{
    // Up to four digits are read singly, more in pairs: "f80" and "ff8800" both give three
    // components. Five digits make two pairs and seven leave one digit over, so both are refused
    // and yield all zeros, which is transparent black.
    const size_t width = digits.size() > 4 ? 2 : 1, count = digits.size() / width;
    if (count < 3 || count > 4 || count * width != digits.size())
        return {};
    return components::make<QozColor>([&](size_t i) {
        // Reached only when three components were given; the missing alpha becomes opaque.
        if (i == count)
            return 1.;
        // With single digits both reads hit the same character, so "8" means 88, which is 136/255
        // or about 0.53. A character that is no hex digit counts as 0.
        const QozInteger first = QozInteger_makeFromHexByte(digits[i * width]);
        const QozInteger last = QozInteger_makeFromHexByte(digits[i * width + width - 1]);
        return static_cast<double>(first * 16 + last) / 255;
    });
}

std::string hex(QozColor color, bool includeAlpha)
{
    std::string text = "#";
    for (size_t i = 0; i < (includeAlpha ? 4 : 3); ++i) {
        // Clamping keeps each component within two hex digits. The level is then truncated, not
        // rounded: 0.5 gives 127.5 and so "7f".
        const auto level = static_cast<float>(QozReal_clamp(components::of(color)[i], 0, 1));
        text += format("%02x", static_cast<unsigned>(level * 255));
    }
    return text;
}

/// One of red, green and blue, which ranges from `low` to `high` as the hue goes round.
float channelAtHue(float low, float high, float hue)
{
    // One turn is added or removed at most, which suffices for the third of a turn that the caller
    // shifts red and blue by when its hue is from 0 to 1.
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    // The channel climbs over the first sixth of a turn, stays high until the half, falls until
    // two thirds and then stays low. At 1/12 it is midway between the two.
    if (hue < 1.f / 6)
        return low + (high - low) * 6 * hue;
    if (hue < 1.f / 2)
        return high;
    if (hue < 2.f / 3)
        return low + (high - low) * (2.f / 3 - hue) * 6;
    return low;
}

} // namespace

QozColor QozColor_makeFromJson(json_object *json)
{
    const std::string_view text = orElse(json::string(json));
    // A leading # selects hex text; everything else goes to the reader of named components.
    return text.starts_with('#') ? readHex(text.substr(1)) : components::read<QozColor>(json, keys, 1);
}

json_object *QozColor_getJson(QozColor value)
{
    return components::write(value, keys);
}

char *QozColor_getSummary(QozColor value)
{
    // The swatch shows the clamped colour without its opacity, while the numbers are the raw
    // components, alpha included.
    return copyString(format("<span style='background-color:%s;'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span> "
                             "%4.02f, %4.02f, %4.02f, %4.02f",
                             hex(value, false).c_str(), value.r, value.g, value.b, value.a));
}

bool QozColor_areEqual(QozColor a, QozColor b)
{
    return components::allMatch(a, b, QozReal_areEqual);
}

bool QozColor_areEqualWithinTolerance(QozColor a, QozColor b, float tolerance)
{
    // A difference of exactly the tolerance still matches.
    return components::allMatch(a, b, [&](float p, float q) { return std::fabs(p - q) <= tolerance; });
}

bool QozColor_isLessThan(QozColor a, QozColor b)
{
    // Red decides first, then green, blue and alpha. The comparison is exact, so two colours that
    // count as equal may still have an order.
    return std::ranges::lexicographical_compare(components::of(a), components::of(b));
}

QozColor QozColor_makeWithHSLA(QozReal hue, QozReal saturation, QozReal lightness, QozReal alpha)
{
    // Without saturation the hue has no effect, so all three channels take the lightness as it was
    // given.
    if (saturation < tolerance)
        return QozColor_makeWithRGBA(lightness, lightness, lightness, alpha);

    // Drops whole turns, so a hue of 1.25 is the same as 0.25.
    const auto h = static_cast<float>(std::fmod(hue, 1));
    const auto s = static_cast<float>(QozReal_clamp(saturation, 0, 1));
    const auto l = static_cast<float>(QozReal_clamp(lightness, 0, 1));
    // The extremes lie evenly around the lightness: 0.25 with saturation 0.5 gives 0.375 and
    // 0.125. Full saturation at lightness 0.5 gives 1 and 0.
    const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    return QozColor_makeWithRGBA(channelAtHue(low, high, h + 1.f / 3), channelAtHue(low, high, h),
                                 channelAtHue(low, high, h - 1.f / 3), alpha);
}

void QozColor_getHSLA(QozColor color, QozReal *hue, QozReal *saturation, QozReal *lightness, QozReal *alpha)
{
    const auto [r, g, b, a] = color;
    const auto [low, high] = std::minmax({r, g, b});
    *hue = *saturation = 0;
    *lightness = (high + low) / 2;
    *alpha = a;
    // A grey has no hue, and going on would divide by a chroma of 0; hue and saturation stay 0.
    if (high == low)
        return;

    const float chroma = high - low;
    *saturation = chroma / (*lightness > 0.5 ? 2 - high - low : high + low);
    // The strongest channel picks the base of 0, 2 or 4 sixths, and the other two shift it. Adding
    // 6 keeps the hue from going negative: magenta gives -1 + 6 = 5, a hue of 5/6.
    const double sextant = high == r   ? (g - b) / chroma + (g < b ? 6 : 0)
                           : high == g ? (b - r) / chroma + 2
                                       : (r - g) / chroma + 4;
    *hue = sextant / 6;
}

QozColor QozColor_makeWithCMYKA(QozReal cyan, QozReal magenta, QozReal yellow, QozReal key, QozReal alpha)
{
    // Key darkens all three alike: cyan 0.5 with key 0.2 leaves red at 0.5 • 0.8 = 0.4.
    return QozColor_makeWithRGBA((1 - cyan) * (1 - key), (1 - magenta) * (1 - key), (1 - yellow) * (1 - key), alpha);
}

void QozColor_getCMYKA(QozColor color, QozReal *cyan, QozReal *magenta, QozReal *yellow, QozReal *key, QozReal *alpha)
{
    const double black = 1. - std::max({color.r, color.g, color.b});
    // Undoes the mixing: red 0.4 under a black of 0.2 gives (1 - 0.4 - 0.2) / 0.8 = 0.5 cyan. Pure
    // black would divide by 0, so it gets no ink but key.
    const auto ink = [&](double light) { return QozReal_areEqual(black, 1) ? 0 : (1 - light - black) / (1 - black); };
    *cyan = ink(color.r);
    *magenta = ink(color.g);
    *yellow = ink(color.b);
    *key = black;
    *alpha = color.a;
}

QozText QozColor_getHex(QozColor color, bool includeAlpha)
{
    return makeText(hex(color, includeAlpha));
}

QozColor QozColor_average(QozList_QozColor colors)
{
    QozColor sum{};
    for (QozColor color : items(colors)) {
        const auto [r, g, b, a] = QozColor_premultiply(color);
        sum = {sum.r + r, sum.g + g, sum.b + b, sum.a + a};
    }
    // Stops an empty list or wholly transparent colours before the divisions below.
    if (sum.a < tolerance)
        return {};
    // Colour is divided by the summed opacity, but opacity by the number of colours. Opaque red
    // with half-opaque blue gives red 1/1.5, blue 0.5/1.5 and alpha 0.75.
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / static_cast<float>(items(colors).size())};
}
