/*
 * Gives reals their JSON, summary, list, wrapping and random functions. A random real begins as a
 * random integer, which is then spread over the range. The two random functions share that mapping
 * and differ in where the integer comes from.
 */
#include "type/QozReal.h"

#include "type/QozInteger.h"

#include <numeric>

using namespace qoz;

QOZ_DEFINE_TYPE(QozReal, R"({
    "title" : "Real", "description" : "A floating-point number.", "keywords" : [ "double", "float", "number" ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozReal", "QozInteger", "QozText" ] })");
QOZ_DEFINE_LIST(QozReal);
QOZ_DEFINE_LIST_ORDER(QozReal);

namespace {

// Both random functions must draw up to this number, or the far bound could not be reached.
constexpr QozInteger largestDraw = INT32_MAX;

// Bounds in reverse order work because the difference is then negative: from 10 to 4, a draw of 0
// gives 10 and the largest draw gives 4.
QozReal spread(QozInteger draw, QozReal minimum, QozReal maximum)
{
    return minimum + static_cast<double>(draw) / largestDraw * (maximum - minimum);
}

} // namespace

QozReal QozReal_makeFromJson(json_object *json)
{
    const StandardLocale locale; // For a string that holds a number.
    return json_object_get_double(json);
}

json_object *QozReal_getJson(QozReal value)
{
    return json::makeReal(value);
}

char *QozReal_getSummary(QozReal value)
{
    return copyString(format("%g", value));
}

QozReal QozReal_min(const QozReal *terms, uint64_t count)
{
    return count ? *std::min_element(terms, terms + count) : 0;
}

QozReal QozReal_max(const QozReal *terms, uint64_t count)
{
    return count ? *std::max_element(terms, terms + count) : 0;
}

QozReal QozReal_average(QozList_QozReal terms)
{
    const auto values = items(terms);
    // The sum starts from the double 0., as an integer 0 would drop the fraction at each step.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.) / static_cast<double>(values.size());
}

QozReal QozReal_wrap(QozReal value, QozReal minimum, QozReal maximum)
{
    // What goes past one bound comes in again at the other: in 0 to 360, 370 gives 10 and -10
    // gives 350. A value equal to a bound stays as it is.
    if (value > maximum)
        return minimum + std::fmod(value - maximum, maximum - minimum);
    if (value < minimum)
        return maximum - std::fmod(minimum - value, maximum - minimum);
    return value;
}

QozReal QozReal_random(QozReal minimum, QozReal maximum)
{
    return spread(QozInteger_random(0, largestDraw), minimum, maximum);
}

QozReal QozReal_randomWithState(unsigned short state[3], QozReal minimum, QozReal maximum)
{
    return spread(QozInteger_randomWithState(state, 0, largestDraw), minimum, maximum);
}
