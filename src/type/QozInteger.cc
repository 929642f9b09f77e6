/*
 * Handles JSON, extremes, wrapping and random draws for signed 64-bit integers. Ranges include
 * both ends and their bounds may come in either order. Wrapping and seeded draws measure ranges as
 * unsigned numbers, because the width of a range may not fit a signed one. Seeded draws depend
 * only on the caller's three-word state, whereas the plain draw uses a generator of its own.
 */
#include "type/QozInteger.h"

#include <bit>
#include <charconv>
#include <cstdlib>
#include <random>

using namespace qoz;

QOZ_DEFINE_TYPE(QozInteger, R"({
    "title" : "Integer", "description" : "A signed 64-bit integer.", "keywords" : [ "number", "signed" ],
    "version" : "1.0.0" })");
QOZ_DEFINE_LIST(QozInteger);
QOZ_DEFINE_LIST_ORDER(QozInteger);

namespace {

/// `to - from`, which always fits once it is unsigned.
constexpr uint64_t distance(QozInteger from, QozInteger to)
{
    // Subtracting as signed would overflow, which is undefined, for example from the lowest
    // integer to the highest, where this gives 2^64 - 1. The caller passes the lower number first.
    return static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
}

constexpr QozInteger advance(QozInteger from, uint64_t steps)
{
    // The sum wraps modulo 2^64, so a negated number of steps moves backwards.
    return static_cast<QozInteger>(static_cast<uint64_t>(from) + steps);
}

/// An unbiased draw from 0 to `span`, for spans that one draw of 31 bits cannot cover.
uint64_t drawWide(unsigned short state[3], uint64_t span)
{
    // A draw may be negative; going through 32 unsigned bits keeps its sign from spilling into the
    // upper half.
    const auto draw32 = [&] { return uint64_t{static_cast<uint32_t>(jrand48(state))}; };
    for (;;) {
        // Drawn in a statement of its own, because the order of operands within one expression is
        // not fixed and the same seed must give the same number.
        const uint64_t high = draw32();
        // The shift leaves just as many bits as the span has, so more than half of the draws are
        // accepted. The span must not be 0, or the shift would be by 64.
        if (const uint64_t draw = (high << 32 | draw32()) >> std::countl_zero(span); draw <= span)
            return draw;
    }
}

} // namespace

QozInteger QozInteger_makeFromJson(json_object *json)
{
    // Null and text that is no number give 0.
    return json_object_get_int64(json);
}

json_object *QozInteger_getJson(QozInteger value)
{
    return json_object_new_int64(value);
}

char *QozInteger_getSummary(QozInteger value)
{
    return copyString(std::to_string(value));
}

QozInteger QozInteger_min(const QozInteger *terms, uint64_t count)
{
    // No terms give 0 instead of reading past an empty array.
    return count ? *std::min_element(terms, terms + count) : 0;
}

QozInteger QozInteger_max(const QozInteger *terms, uint64_t count)
{
    return count ? *std::max_element(terms, terms + count) : 0;
}

QozInteger QozInteger_wrap(QozInteger value, QozInteger minimum, QozInteger maximum)
{
    const auto [low, high] = std::minmax(minimum, maximum);
    // The width overflows only for the range of all integers, outside which no value lies.
    const uint64_t width = distance(low, high) + 1;
    // For 1 to 10, 12 lies 2 beyond the top and lands on 1 + (2 - 1) % 10 = 2. In the same way, 0
    // lands on 10 and -1 on 9.
    if (value > high)
        return advance(low, (distance(high, value) - 1) % width);
    if (value < low)
        return advance(high, -((distance(value, low) - 1) % width));
    return value;
}

QozInteger QozInteger_random(QozInteger minimum, QozInteger maximum)
{
    // Each thread seeds its own generator on first use, so no lock is needed.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    const auto [low, high] = std::minmax(minimum, maximum);
    return std::uniform_int_distribution<QozInteger>{low, high}(generator);
}

void QozInteger_setRandomState(unsigned short state[3], QozInteger seed)
{
    // Stores the low 48 bits, lowest word first. Seeds that differ only in the top 16 bits give
    // the same sequence.
    for (int word = 0; word < 3; ++word)
        state[word] = static_cast<unsigned short>(seed >> 16 * word);
}

QozInteger QozInteger_randomWithState(unsigned short state[3], QozInteger minimum, QozInteger maximum)
{
    constexpr uint64_t outcomes = uint64_t{1} << 31;
    const auto [low, high] = std::minmax(minimum, maximum);
    const uint64_t span = distance(low, high);
    // A single possible result consumes no draw and leaves the state as it was.
    if (span == 0)
        return low;
    // From here on the width would exceed the 2^31 outcomes, and the loop below would accept
    // nothing and never end.
    if (span >= outcomes)
        return advance(low, drawWide(state, span));

    const uint64_t width = span + 1;
    // Negative draws are dropped, and so are those above the last full multiple of the width,
    // which would favour low results. For a width of 6 that rejects only the top two of the 2^31.
    for (;;)
        if (const long draw = jrand48(state); draw >= 0 && static_cast<uint64_t>(draw) < outcomes / width * width)
            return advance(low, draw % width);
}

QozInteger QozInteger_makeFromHexByte(char digit)
{
    unsigned value = 0;
    // Takes upper and lower case. On any other character the parse fails and leaves the 0.
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}
