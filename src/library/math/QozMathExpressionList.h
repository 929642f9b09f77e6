// Formulas as they travel through ports: their texts, and their parsed form.
#pragma once

#include "library/math/QozMathExpressionParser.h"

struct QozMathExpressionList {
    QozList_QozText expressions;
    QozMathExpressionParser parser; ///< Null if there are no formulas, or if they are invalid.

    auto handles() const { return std::tie(expressions, parser); }
};

QOZ_DECLARE_TYPE(QozMathExpressionList);

extern "C" {

/// Holds `expressions` itself, without retaining it; or a new list, if that is null or empty.
QozMathExpressionList QozMathExpressionList_make(QozList_QozText expressions);

/// A new dictionary of the outputs; it is empty if there is no parser.
QozDictionary_QozText_QozReal QozMathExpressionList_calculate(QozMathExpressionList list,
                                                              QozDictionary_QozText_QozReal inputs);
}
