/*
 * Evaluates formulas through `QozMathExpressionList_calculate`, which returns a dictionary of
 * results, and passes on the value under the dictionary's first key. Results under further keys
 * are dropped.
 */
#include "node/qoz.math.calculate.h"

using namespace qoz;

QOZ_MODULE_DETAILS(qoz_math_calculate, R"({
    "title" : "Calculate", "keywords" : [ "maths", "mathematics", "add", "sum", "+", "subtract", "minus",
    "difference", "-", "multiply", "product", "*", "divide", "quotient", "/", "power", "^", "modulus", "%", "if",
    "condition", "and", "&&", "or", "==", "less", "<", "<=", "greater", ">", ">=", "equal", "==", "compare", "sin",
    "cos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh", "log2",
    "log10", "log", "ln", "exp", "sqrt", "sign", "rint", "abs", "min", "max", "sum", "avg", "pi", "expression",
    "equation", "formula", "logic", "trigonometry" ], "version" : "1.0.0",
    "node" : { "exampleCompositions" : [ ] } })");

void qoz_math_calculate__nodeEvent(QozMathExpressionList expression, QozDictionary_QozText_QozReal values,
                                   QozReal *result)
{
    // The dictionary is read twice below, first for its keys and then for the value, so it is held
    // until the function ends.
    const Retained results{QozMathExpressionList_calculate(expression, values)};
    // `front()` needs at least one name, so an empty key list is caught first.
    const auto names = items(results->keys);
    *result = names.empty() ? 0 : QozDictionaryGetValueForKey_QozText_QozReal(results, names.front());
}
