/*
 * Rounds with `std::llround`, after sorting out the values that do not fit a 64-bit integer; those
 * end at the nearer limit.
 */
#include "node/qoz.math.round.h"

QOZ_MODULE_DETAILS(qoz_math_round, R"({
    "title" : "Round", "keywords" : [ "near", "close", "approximate", "integer", "whole", "real" ],
    "version" : "2.0.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_math_round__nodeEvent(QozReal real, QozInteger *rounded)
{
    // This is 2^63, one more than INT64_MAX and exact as a floating-point number, hence the strict
    // comparison below.
    constexpr QozReal limit = 0x1p63;
    // NaN has to be caught first: it compares false with everything and would end up as INT64_MAX.
    if (std::isnan(real))
        *rounded = 0;
    else if (std::fabs(real) < limit)
        *rounded = std::llround(real);
    else
        *rounded = real < 0 ? INT64_MIN : INT64_MAX;
}
