/*
 * Converts an integer to a real; one with more digits than a real can hold is rounded.
 */
#include "node/qoz.type.integer.real.h"

QOZ_MODULE_DETAILS(qoz_type_integer_real, R"({
    "title" : "Convert Integer to Real Number", "keywords" : [ ], "version" : "1.0.0" })");

void qoz_type_integer_real__nodeEvent(QozInteger integer, QozReal *real)
{
    *real = static_cast<QozReal>(integer);
}
