/*
 * Parses formulas, evaluates them and checks the names, values, error texts and JSON that come
 * out. The helpers turn C++ strings into the library's lists and dictionaries and turn results
 * back into strings, so that a test case is a row in a table. `parse` looks at the parser alone,
 * while `calculate` and `valueOf` run a finished expression list. Retained handles release the
 * intermediate objects, as the fixture checks for leaks.
 */
#include "harness/Harness.h"
#include "library/math/QozGradientNoise.h"
#include "library/math/QozMathExpressionList.h"

#include <set>

using namespace qoz;

namespace {

using Expressions = test::LeakChecked;
using Formulas = std::vector<std::string>;

QozList_QozText textsOf(const Formulas &formulas)
{
    return makeList<QozText_Type>(formulas | std::views::transform(makeText));
}

std::string calculate(QozMathExpressionList list, const char *inputs)
{
    const Retained dictionary{QozDictionary_QozText_QozReal_makeFromString(inputs)};
    return takeString(
        QozDictionary_QozText_QozReal_getString(Retained{QozMathExpressionList_calculate(list, dictionary)}));
}

// Passes no inputs at all and reads "result", the name a single formula gets when it names no
// output.
double valueOf(QozMathExpressionList list)
{
    return QozDictionaryGetValueForKey_QozText_QozReal(Retained{QozMathExpressionList_calculate(list, {})}, "result");
}

/// The variables as "inputs outputs", or the error as "indices message".
std::string parse(const Formulas &formulas)
{
    QozMathExpressionError error = nullptr;
    const Retained parser{QozMathExpressionParser_makeFromMultipleExpressions(Retained{textsOf(formulas)}, &error)};
    // Takes over the error after the call has filled it in, so both ways out of the function free
    // it. Without an error the deleter isn't run.
    const std::unique_ptr<QozMathExpressionErrorInternal, void (*)(QozMathExpressionError)> owner{
        error, QozMathExpressionError_free};
    if (error)
        return takeString(QozList_QozInteger_getString(Retained{QozMathExpressionError_getExpressionIndices(error)}))
               + ' ' + QozMathExpressionError_getMessage(error);
    return takeString(QozList_QozText_getString(Retained{QozMathExpressionParser_getInputVariables(parser)})) + ' '
           + takeString(QozList_QozText_getString(Retained{QozMathExpressionParser_getOutputVariables(parser)}));
}

std::string sumOfVariables(char prefix, int count)
{
    // Starts from "0" so that each variable can be added with a leading plus: two of prefix a give
    // "0+a0+a1".
    std::string sum = "0";
    for (int i = 0; i < count; ++i)
        sum += format("+%c%d", prefix, i);
    return sum;
}

} // namespace

TEST_F(Expressions, NameTheirVariablesOrSayWhatIsWrong)
{
    // Inputs come out sorted, and PI is a constant, not an input. Unnamed formulas get the next
    // free number, so the one beside `result1` becomes `result2`. Indices count from 1 and name
    // each formula involved: in the case with [1,3,4], `y` is assigned by the third and read by
    // the first and fourth. A syntax error is reported ahead of a misused variable. When 65
    // variables are spread over two formulas, no single one is to blame and the list is empty.
    const std::pair<Formulas, const char *> cases[] = {
        {{"x + B * PI"}, R"(["B","x"] ["result"])"},
        {{"x + 1", "y * 2"}, R"(["x","y"] ["result1","result2"])"},
        {{"a + b", "result1 = a"}, R"(["a","b"] ["result2","result1"])"},
        {{"y = (a == b) + (a <= b) + (a != b) + (a >= b)"}, R"(["a","b"] ["y"])"},
        {{"x = x + 1", "2 +"}, "[2] Unexpected end of expression"},
        {{"1", "a, b"}, R"([2] Unexpected ",")"},
        {{"a = (b = 1)"}, R"([1] Too many "=" operators)"},
        {{"x = x + 1"}, R"([1] Variable "x" can't be on both sides of the "=" operator)"},
        {{"z = y", "1", "y = x", "y"}, R"([1,3,4] Variable "y" can't be on both sides of the "=" operator)"},
        {{"y = x", "y = 2 * x"},
         R"([1,2] Variable "y" can't be on the left side of the "=" operator in multiple expressions)"},
        {{sumOfVariables('a', 65)}, "[1] Too many variables"},
        {{sumOfVariables('a', 64), "b"}, "[] Too many variables"},
        {{""}, "[1] Expression is empty."},
    };
    for (const auto &[formulas, expected] : cases)
        EXPECT_EQ(parse(formulas), expected);
}

TEST_F(Expressions, KnowTheStandardLibrary)
{
    // Angles are in degrees: .5 - 1 + 1 is .5. `*` and `%` rank equally and go from left to right,
    // so 14 % 4 * 3 + 1 is 7. Halves round upwards, 2.5 to 3 and -2.5 to -2, giving 28. `fract`
    // stays positive, .75 for -.25. `smoothstep(0, 4, 1)` is 3 / 16 - 2 / 64 = .15625, and past
    // its end it stays at 1.
    const std::pair<const char *, double> cases[] = {
        {"sin(30) + cos(180) + tan(45)", 0.5},
        {"asin(1) + acos(-1) + atan(1) + atan2(1, 0)", 405},
        {"sinh(rad2deg(1)) + cosh(rad2deg(1))", std::exp(1)},
        {"asinh(sinh(10)) + acosh(cosh(20)) + atanh(tanh(30))", 60},
        {"deg2rad(180) - PI", 0},
        {"1 + 2 * 7 % 4 * 3", 7},
        {"round(2.5) * 10 + round(-2.5)", 28},
        {"floor(-1.5) * 100 + ceil(1.5) * 10 + trunc(-1.5) + fract(-0.25)", -180.25},
        {"clamp(5, 1, 3) + step(1, 1) + step(2, 1)", 4},
        {"smoothstep(0, 4, 1) + smoothstep(0, 1, 9)", 1.15625},
        {"mix(10, 20, 0.25) + sqrt(4)", 14.5},
        {"perlin3d(0.1, 0.2, 0.3)", QozGradientNoise_perlin_QozPoint3d_QozReal({0.1f, 0.2f, 0.3f})},
        {"simplex4d(0.1, 0.2, 0.3, 0.4)", QozGradientNoise_simplex_QozPoint4d_QozReal({0.1f, 0.2f, 0.3f, 0.4f})},
    };
    for (const auto &[formula, expected] : cases) {
        const Retained list{QozMathExpressionList_make(textsOf({formula}))};
        // Stops here when a formula didn't parse, as evaluating it would just add a confusing
        // second failure.
        ASSERT_TRUE(list->parser) << formula;
        EXPECT_NEAR(valueOf(list), expected, 1e-6) << formula;
    }

    const Retained random{QozMathExpressionList_make(textsOf({"random(2, 3)"}))};
    // A set drops duplicates, so a size of 4 means that each evaluation of the same list drew a
    // new number.
    const std::set draws{valueOf(random), valueOf(random), valueOf(random), valueOf(random)};
    EXPECT_THAT(draws, testing::AllOf(testing::SizeIs(4), testing::Each(testing::DoubleNear(2.5, 0.5))));
}

TEST_F(Expressions, TakeTheirInputsAfreshEachTime)
{
    const Retained list{QozMathExpressionList_make(textsOf({"y = 10 * a + b", "a"}))};
    // The last value of a repeated key wins, and null or unused keys are ignored: a = 3 and b = 2
    // give y = 32.
    EXPECT_EQ(calculate(list, R"({"keys":["a",null,"c","b","a"],"values":[1,9,9,2,3]})"),
              R"({"keys":["y","result1"],"values":[32,3]})");
    // `a` has a key but no value and counts as 0. The 3 from the previous call must not linger.
    EXPECT_EQ(calculate(list, R"({"keys":["b","a"],"values":[4]})"), R"({"keys":["y","result1"],"values":[4,0]})");
}

TEST_F(Expressions, TravelAsJsonWhetherValidOrNot)
{
    // Input variables in the JSON are ignored and worked out from the formula again. `Amount` has
    // no value, so 0 / 2 + 1 is 1. Formulas that don't parse keep their text but lose the variable
    // lists and calculate to nothing; entries that aren't strings become null.
    const struct {
        const char *input, *text, *outputs = R"({"keys":[],"values":[]})";
    } cases[] = {
        {R"({"expressions":["Amount/2+1"],"inputVariables":["x"]})",
         R"({"expressions":["Amount\/2+1"],"inputVariables":["Amount"],"outputVariables":["result"]})",
         R"({"keys":["result"],"values":[1]})"},
        {R"({"expressions":["1+",null]})", R"({"expressions":["1+",null]})"},
        {R"({"expressions":[7]})", R"({"expressions":[null]})"},
        {"nonsense", R"({"expressions":[]})"},
    };
    for (const auto &c : cases) {
        const Retained list{QozMathExpressionList_makeFromString(c.input)};
        EXPECT_EQ(takeString(QozMathExpressionList_getString(list)), c.text);
        EXPECT_EQ(calculate(list, ""), c.outputs);
    }
}
