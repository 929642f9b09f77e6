// Checks and evaluates formulas such as "y = 2 * x + 1". Each formula has one output; its other variables are inputs.
#pragma once

#include "library/math/StandardLibrary.h"
#include "type/QozDictionary.h"

/// Reference-counted. Any thread may use it.
using QozMathExpressionParser = struct QozMathExpressionParserInternal *;

/// Not reference-counted: whoever is given one frees it.
using QozMathExpressionError = struct QozMathExpressionErrorInternal *;

extern "C" {

/// If a formula is invalid, both give null and set `*error`, unless `error` is null.
/// Together the formulas may have 64 variables.
QozMathExpressionParser QozMathExpressionParser_makeFromSingleExpression(QozText expression,
                                                                         QozMathExpressionError *error);
QozMathExpressionParser QozMathExpressionParser_makeFromMultipleExpressions(QozList_QozText expressions,
                                                                            QozMathExpressionError *error);

/// Sorted by their bytes.
QozList_QozText QozMathExpressionParser_getInputVariables(QozMathExpressionParser parser);

/// One per formula. Those that assign to no variable are called "result", or "result1", "result2" and so on.
QozList_QozText QozMathExpressionParser_getOutputVariables(QozMathExpressionParser parser);

/// A new dictionary of the outputs. An input that `inputs` lacks is 0.
QozDictionary_QozText_QozReal QozMathExpressionParser_calculate(QozMathExpressionParser parser,
                                                                QozDictionary_QozText_QozReal inputs);

/// The destroy function of parsers.
void QozMathExpressionParser_free(void *parser);

/// Belongs to the error.
const char *QozMathExpressionError_getMessage(QozMathExpressionError error);

/// The formulas at fault, counted from 1, in ascending order.
QozList_QozInteger QozMathExpressionError_getExpressionIndices(QozMathExpressionError error);

void QozMathExpressionError_free(QozMathExpressionError error);
}
