/*
 * Makes, compares, searches and cuts texts that are stored as UTF-8. Work that depends on
 * positions decodes a text to UTF-16 units, finds its bounds there and encodes the pieces again.
 * Comparison and search both go through comparisonKey, so they agree on what is equal. The cutting
 * helper counts from 0, while the search helper and the public functions count from 1.
 */
#include "type/QozText.h"

#include "platform/unicode/Unicode.h"

#include <cstring>

using namespace qoz;
using namespace qoz::platform;

QOZ_DEFINE_TYPE(QozText, R"({
    "title" : "Text", "description" : "A Unicode (UTF-8) text string.", "keywords" : [ "char *", "character" ],
    "version" : "1.0.0", "dependencies" : [ "Carbon.framework" ] })");
QOZ_DEFINE_LIST(QozText);
QOZ_DEFINE_LIST_ORDER(QozText);

namespace {

/// Nothing for a text that is null or invalid.
std::optional<std::u16string> decode(QozText text)
{
    return text ? toUtf16(text) : std::nullopt;
}

// Null, invalid and empty texts all come out empty, so a caller that must tell them apart needs
// decode.
std::u16string unitsOf(QozText text)
{
    return decode(text).value_or(u"");
}

/// The positions from `first` up to `end`, counted from 0.
std::string cut(std::u16string_view units, size_t first, size_t end)
{
    // The start moves first, because the length is measured from it. In a surrogate pair at 0 and
    // 1, cutting 0 to 1 gives nothing and cutting 1 to 2 gives the whole pair.
    first = characterStart(units, first);
    return toUtf8(units.substr(first, characterStart(units, end) - first));
}

std::partial_ordering compare(QozText a, QozText b)
{
    // Two nulls are equal, and null is less than the empty text.
    if (!a || !b)
        return (a != nullptr) <=> (b != nullptr);
    const auto first = decode(a), second = decode(b);
    // Unordered is neither equal nor less, so an invalid text does not even equal itself.
    return first && second ? comparisonKey(*first) <=> comparisonKey(*second) : std::partial_ordering::unordered;
}

/// Searches from position `start`, forwards or backwards, for as many units as `sought` has that are equal to it.
size_t find(std::u16string_view units, std::u16string_view sought, size_t start, int step)
{
    // The size check also keeps the subtraction in the loop below from wrapping around.
    if (sought.empty() || units.size() < sought.size())
        return 0;
    const std::u16string key = comparisonKey(sought);
    // With 5 units and 2 sought, positions run from 1 to 4. Going backwards, the step after 1 is
    // 0, which ends the loop.
    for (size_t i = start; i >= 1 && i <= units.size() - sought.size() + 1; i += step)
        if (comparisonKey(units.substr(i - 1, sought.size())) == key)
            return i;
    return 0;
}

std::string shorten(QozText text, size_t maximumLength)
{
    // The sign for a line break is one UTF-16 unit, as the line break was, so the length stays the
    // same.
    const std::string line = replaceByte(orElse(text), '\n', "⏎");
    const std::u16string units = unitsOf(line.c_str());
    return units.size() > maximumLength ? cut(units, 0, maximumLength) + "…" : line;
}

std::vector<QozText> splitIntoCharacters(std::u16string_view units)
{
    std::vector<QozText> parts;
    // The first half of a surrogate pair gives an empty cut and is skipped; the second half gives
    // the whole character. A letter and a pair are thus three units but two parts.
    for (size_t i = 0; i < units.size(); ++i)
        if (const std::string character = cut(units, i, i + 1); !character.empty())
            parts.push_back(makeText(character));
    return parts;
}

std::vector<QozText> splitAt(std::string_view text, std::string_view separator, bool includeEmptyParts)
{
    std::vector<QozText> parts;
    // Separators are matched byte for byte. Splitting "a,,b" at "," gives three parts, or two
    // without the empty one.
    for (const auto part : std::views::split(text, separator))
        if (includeEmptyParts || !part.empty())
            parts.push_back(makeText({part.begin(), part.end()}));
    return parts;
}

} // namespace

QozText qoz::makeText(std::string_view bytes)
{
    // The copy is released with std::free, so it must come from malloc or its relatives.
    return registered(copyString(bytes), "text", std::free);
}

std::string qoz::replaceByte(std::string_view text, char byte, std::string_view replacement)
{
    std::string result;
    // In UTF-8 an ASCII byte does not occur inside a longer sequence, so replacing one cannot
    // break a character.
    for (const char &c : text)
        result += c == byte ? replacement : std::string_view{&c, 1};
    return result;
}

std::string qoz::abbreviate(QozText text)
{
    return shorten(text, 50);
}

QozText QozText_makeFromJson(json_object *json)
{
    const char *string = json::string(json);
    return string ? makeText(string) : nullptr;
}

json_object *QozText_getJson(QozText value)
{
    return json::makeString(value);
}

char *QozText_getSummary(QozText value)
{
    // Escaping comes after shortening, so that an escape is neither counted as four units nor cut
    // in two.
    return copyString("<code>" + replaceByte(abbreviate(value), '<', "&lt;") + "</code>");
}

QozText QozText_make(const char *string)
{
    return makeText(orElse(string));
}

QozText QozText_makeWithMaxLength(const void *bytes, size_t maximumLength)
{
    const char *string = orElse(static_cast<const char *>(bytes));
    // Reading stops at the maximum, so a full buffer needs no terminating zero.
    return makeText({string, strnlen(string, maximumLength)});
}

QozText QozText_makeFromCFString(std::u16string_view string)
{
    return makeText(toUtf8(string));
}

QozText QozText_makeFromData(const void *bytes, size_t size)
{
    if (!bytes || size == 0)
        return nullptr;
    const std::string_view data{static_cast<const char *>(bytes), size};
    // The decoding is only a test of validity; the text takes the original bytes.
    return toUtf16(data) ? makeText(data) : nullptr;
}

char *QozText_format(const char *format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string text = formatList(format, values);
    va_end(values);
    return copyString(text);
}

size_t QozText_length(QozText text)
{
    return unitsOf(text).size();
}

bool QozText_areEqual(QozText a, QozText b)
{
    return std::is_eq(compare(a, b));
}

bool QozText_isLessThan(QozText a, QozText b)
{
    return std::is_lt(compare(a, b));
}

size_t QozText_findFirstOccurrence(QozText text, QozText sought, QozInteger start)
{
    // The bytes are tested and not the units, because an invalid text has no units either and must
    // go on to find, which gives 0 for it.
    if (!*orElse(sought))
        return 1;
    // A start of 0 counts as 1.
    return start < 0 ? 0 : find(unitsOf(text), unitsOf(sought), std::max<QozInteger>(start, 1), 1);
}

size_t QozText_findLastOccurrence(QozText text, QozText sought)
{
    const std::u16string units = unitsOf(text), soughtUnits = unitsOf(sought);
    if (!*orElse(sought))
        return units.size() + 1;
    // If the sought text is the longer one, this start wraps around, but find compares the sizes
    // before using it.
    return find(units, soughtUnits, units.size() - soughtUnits.size() + 1, -1);
}

QozText QozText_substring(QozText text, int start, int length)
{
    const std::u16string units = unitsOf(text);
    const auto [first, end] = list::run(start, length, units.size());
    return makeText(cut(units, first, end));
}

QozText QozText_append(const QozText *texts, size_t count)
{
    std::string joined;
    for (QozText text : std::span{texts, count})
        if (decode(text))
            joined += text;
    return makeText(joined);
}

QozText QozText_replace(QozText subject, QozText sought, QozText replacement)
{
    const auto units = decode(subject), soughtUnits = decode(sought);
    if (!units || !soughtUnits || !decode(replacement))
        return subject;

    std::string result;
    size_t done = 0;
    for (const auto &[first, end] : findEquivalents(*units, *soughtUnits)) {
        // Adds what lies between the previous match and this one. Replacing "bc" in "abcabc" by
        // "x" adds "ax" twice.
        result += cut(*units, done, first) + replacement;
        done = end;
    }
    // The rest after the last match, or the whole subject if there was none.
    return makeText(result + cut(*units, done, units->size()));
}

QozText QozText_truncateWithEllipsis(QozText text, int maximumLength)
{
    return makeText(shorten(text, maximumLength < 0 ? SIZE_MAX : maximumLength));
}

QozText *QozText_split(QozText text, QozText separator, bool includeEmptyParts, size_t *count)
{
    const auto units = decode(text);
    if (!units || !decode(separator))
        return nullptr;

    const auto parts = *separator ? splitAt(text, separator, includeEmptyParts) : splitIntoCharacters(*units);
    // The array has no end marker, so the count is the one measure of its length.
    auto *array = static_cast<QozText *>(std::calloc(parts.size(), sizeof(QozText)));
    std::ranges::copy(parts, array);
    *count = parts.size();
    return array;
}

QozText QozText_trim(QozText text)
{
    if (!text)
        return nullptr;
    constexpr const char *whiteSpace = " \t\n\v\f\r";
    const std::string_view rest = text + std::strspn(text, whiteSpace);
    // If nothing but white space was there, the search gives npos, and npos + 1 is 0, so the
    // result is the empty text and not null.
    return makeText(rest.substr(0, rest.find_last_not_of(whiteSpace) + 1));
}
