/*
 * Reduces a list of reals to one number by multiplying them in list order.
 */
#include "node/qoz.math.multiply.h"

using namespace qoz;

QOZ_MODULE_DETAILS(qoz_math_multiply_QozReal, R"({
    "title" : "Multiply", "keywords" : [ "product", "times", "*", "arithmetic", "calculate" ], "version" : "2.0.0",
    "genericTypes" : { "QozReal" : { "defaultType" : "QozReal", "compatibleTypes" : [ "QozInteger", "QozReal" ] } },
    "node" : { "exampleCompositions" : [ ] } })");

void qoz_math_multiply_QozReal__nodeEvent(QozList_QozReal values, QozReal *product)
{
    *product = 1;
    // The start value of 1 leaves the first item unchanged: 2, 3, 4 goes through 2 and 6 to 24.
    for (QozReal value : items(values))
        *product *= value;
}
