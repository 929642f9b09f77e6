/*
 * Converts between UTF-8 and UTF-16 and compares texts by their normalised forms, using ICU. Input
 * is wrapped without copying and results are returned as standard strings. Keys use the decomposed
 * form, whereas searching uses the composed one and maps each match back to positions in the
 * original text.
 */
#include "platform/unicode/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <map>

namespace qoz::platform {
namespace {

using icu::Normalizer2;
using icu::UnicodeString;

/// The tables of the standard forms are linked in, so getting one cannot fail.
const Normalizer2 &form(const Normalizer2 *(*getInstance)(UErrorCode &))
{
    UErrorCode status = U_ZERO_ERROR;
    return *getInstance(status);
}

// An alias, not a copy: the units must outlive the result, and their number must fit an int32_t.
// The `false` says that no terminating null is promised.
UnicodeString borrow(std::u16string_view units)
{
    return {false, units.data(), static_cast<int32_t>(units.size())};
}

std::u16string normalize(const UnicodeString &text, const Normalizer2 &normalizer)
{
    UErrorCode status = U_ZERO_ERROR;
    const UnicodeString normal = normalizer.normalize(text, status);
    return {normal.getBuffer(), static_cast<size_t>(normal.length())};
}

bool isWidthVariant(UChar32 character)
{
    const int32_t type = u_getIntPropertyValue(character, UCHAR_DECOMPOSITION_TYPE);
    return type == U_DT_WIDE || type == U_DT_NARROW;
}

} // namespace

std::optional<std::u16string> toUtf16(std::string_view bytes)
{
    if (bytes.size() > INT32_MAX)
        return std::nullopt;
    const auto size = static_cast<int32_t>(bytes.size());
    // UTF-16 never needs more units than UTF-8 needs bytes: "é" takes 2 bytes and 1 unit. The
    // surplus is cut off below.
    std::u16string units(size, 0);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), size, &length, bytes.data(), size, &status);
    // Plain ASCII fills the buffer and leaves no room for a terminator, which is a warning and not
    // a failure.
    if (U_FAILURE(status))
        return std::nullopt;
    units.resize(length);
    return units;
}

std::string toUtf8(std::u16string_view units)
{
    std::string bytes;
    return borrow(units).toUTF8String(bytes);
}

size_t characterStart(std::u16string_view units, size_t position)
{
    // In a text of "a" and one surrogate pair, 2 becomes 1. Positions at or past the end come back
    // unchanged.
    return position > 0 && position < units.size() && U16_IS_TRAIL(units[position]) ? position - 1 : position;
}

std::u16string comparisonKey(std::u16string_view units)
{
    const UnicodeString text = borrow(units);
    UnicodeString plain, replacement;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 character = text.char32At(i);
        // Only width variants are replaced, so a full-width "A" becomes a plain one while "²"
        // stays distinct from "2", which full compatibility normalisation would not keep.
        if (isWidthVariant(character) && form(Normalizer2::getNFKCInstance).getRawDecomposition(character, replacement))
            plain += replacement;
        else
            plain += character;
    }
    return normalize(plain, form(Normalizer2::getNFDInstance));
}

std::vector<std::pair<size_t, size_t>> findEquivalents(std::u16string_view units, std::u16string_view sought)
{
    const Normalizer2 &composed = form(Normalizer2::getNFCInstance);
    const UnicodeString text = borrow(units);

    // The text is normalised piece by piece, to know where each piece came from.
    std::u16string normal;
    // Maps the ends of pieces in the normalised text to places in `units`. For "e", U+0301, "x" it
    // holds 0 to 0, 1 to 2 and 2 to 3, so "x" is found at 1 and reported as 2 to 3.
    std::map<size_t, size_t> origins{{0, 0}};
    for (int32_t start = 0, end = 0; start < text.length(); start = end) {
        // A piece runs up to the next character that cannot combine with what precedes it, so
        // normalising pieces separately gives the same as normalising the whole.
        do
            end = text.moveIndex32(end, 1);
        while (end < text.length() && !composed.hasBoundaryBefore(text.char32At(end)));
        normal += normalize(text.tempSubStringBetween(start, end), composed);
        origins[normal.size()] = end;
    }

    const std::u16string pattern = normalize(borrow(sought), composed);
    std::vector<std::pair<size_t, size_t>> runs;
    // An empty pattern would match everywhere, and so yields no runs.
    for (size_t at = 0; !pattern.empty() && (at = normal.find(pattern, at)) != std::u16string::npos;) {
        // A match that begins or ends inside a piece is rejected, such as "q" where a combining
        // dot follows. The search then resumes one unit further on.
        const bool isWhole = origins.contains(at) && origins.contains(at + pattern.size());
        if (isWhole)
            runs.emplace_back(origins[at], origins[at + pattern.size()]);
        at += isWhole ? pattern.size() : 1;
    }
    return runs;
}

} // namespace qoz::platform
