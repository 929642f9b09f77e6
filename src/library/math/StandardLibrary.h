// The constants, functions and operator that all formulas may use. Angles are in degrees.
#pragma once

#include <memory>

namespace mu {
class Parser;
}

extern "C" void QozMathExpressionParser_defineStandardLibrary(mu::Parser *parser);

namespace qoz {

/// A parser that knows the standard library. Any thread may make one.
std::unique_ptr<mu::Parser> makeStandardParser();

} // namespace qoz
