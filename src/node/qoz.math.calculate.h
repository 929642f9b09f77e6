// The first result of some formulas, given the values of their variables; 0 if there is none.
#pragma once

#include "library/math/QozMathExpressionList.h"
#include "node/Port.h"
#include "type/QozDictionary.h"
#include "type/QozReal.h"

extern "C" void qoz_math_calculate__nodeEvent(QozMathExpressionList expression, QozDictionary_QozText_QozReal values,
                                              QozReal *result);

namespace qoz::node {

struct Calculate {
    static constexpr auto identifier = "qoz.math.calculate", title = "Calculate", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozMathExpressionList_Type>("expression"),
        input<QozDictionary_QozText_QozReal_Type>("values"),
        output<QozReal_Type>("result"),
    };
    static constexpr auto event = qoz_math_calculate__nodeEvent;
};

} // namespace qoz::node
