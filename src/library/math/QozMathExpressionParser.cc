/*
 * Turns formulas into a single muParser expression that yields one result per formula. Each
 * formula is first parsed alone, so that an error can be blamed on it, and its sides are parsed
 * again to tell the variable it assigns to from those it reads. The formulas are then joined with
 * commas, and a calculation copies the inputs into the variables' slots, evaluates the whole and
 * pairs the results with the output names by position. Errors travel as exceptions up to
 * makeParser, which turns them into a null parser.
 */
#include "library/math/QozMathExpressionParser.h"

#include <muParser.h>

#include <array>
#include <mutex>
#include <set>

using namespace qoz;

QOZ_MODULE_DETAILS(QozMathExpressionParser, R"({
    "title" : "QozMathExpressionParser",
    "dependencies" : [ "QozInteger", "QozReal", "QozText", "QozList_QozInteger", "QozList_QozReal", "QozList_QozText",
                       "QozDictionary_QozText_QozReal", "QozGradientNoiseCommon", "muParser" ] })");

/// Within this file it is thrown.
struct QozMathExpressionErrorInternal {
    std::string message;
    std::set<QozInteger> indices;
};

namespace {

using Error = QozMathExpressionErrorInternal;
using Names = std::vector<std::string>;

/// Parsed text, in which every unknown name has become a variable.
class Expression {
public:
    /// A failure is blamed on the formulas of `indices`.
    Expression(const std::string &text, const std::set<QozInteger> &indices)
    {
        // SetExpr doesn't parse yet; the first Eval does, and calls addVariable for unknown names.
        // The factory must therefore be set before it, and `_variables` is complete after it.
        try {
            _parser->SetVarFactory(addVariable, this);
            _parser->SetExpr(text);
            _parser->Eval();
        } catch (const mu::ParserError &error) {
            // Cuts off the position. If the message has none, find gives npos and substr keeps the
            // whole text.
            throw Error{error.GetMsg().substr(0, error.GetMsg().find(" at position ")), indices};
        }
    }
    // The parser holds the addresses of `_slots`, and the factory that of the object, so an
    // Expression has to stay where it was constructed.
    Expression(const Expression &) = delete;
    Expression &operator=(const Expression &) = delete;

    int resultCount() const { return _parser->GetNumResults(); }

    /// Sorted.
    Names variables() const
    {
        const auto names = std::views::keys(_variables);
        return {names.begin(), names.end()};
    }

    /// Valid until the next call.
    std::span<const double> evaluate(QozDictionary_QozText_QozReal inputs)
    {
        // Inputs that are not given must read as 0, and values from the last evaluation are still
        // in the slots.
        _slots.fill(0);
        const auto keys = items(inputs.keys);
        const auto values = items(inputs.values);
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            if (const auto variable = _variables.find(orElse(keys[i])); variable != _variables.end())
                *variable->second = values[i];

        int count = 0;
        const double *results = _parser->Eval(count);
        return {results, static_cast<size_t>(count)};
    }

private:
    static double *addVariable(const char *name, void *expression)
    {
        Expression &self = *static_cast<Expression *>(expression);
        // The constructor catches this and rethrows it as Error. Two formulas with 40 different
        // variables each pass their own checks, but joined they need 80 slots and fail here at the
        // 65th, with no formula to blame.
        if (self._variables.size() == self._slots.size())
            throw mu::ParserError{"Too many variables"};
        // The slot is chosen before the insertion, so the first variable gets slot 0.
        return self._variables.emplace(name, &self._slots[self._variables.size()]).first->second;
    }

    std::unique_ptr<mu::Parser> _parser = makeStandardParser();
    std::array<double, 64> _slots{};
    std::map<std::string, double *, std::less<>> _variables;
};

/// The texts between the "=" signs that are not part of a comparison.
Names splitAtAssignments(const std::string &formula)
{
    Names parts;
    size_t start = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        // Skips the "=" that ends "!=", "<=" or ">=".
        if (formula[i] != '=' || (i > 0 && std::string_view{"!<>"}.find(formula[i - 1]) != std::string_view::npos))
            continue;
        // At the last character this reads the string's terminating null, which is allowed. For
        // "==" both signs are passed over, so "y=a==b" splits into "y" and "a==b".
        if (formula[i + 1] == '=') {
            ++i;
        } else {
            parts.push_back(formula.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(formula.substr(start));
    return parts;
}

void checkSyntax(const std::string &formula, QozInteger index)
{
    // A comma inside a formula would add a result to the joined expression and shift the later
    // results against their output names.
    if (Expression{formula, {index}}.resultCount() > 1)
        throw Error{R"(Unexpected ",")", {index}};
    // "a = b = c" is valid to muParser but splits into three parts, and a formula may have just
    // one output.
    if (splitAtAssignments(formula).size() > 2)
        throw Error{R"(Too many "=" operators)", {index}};
}

Error onBothSides(const std::string &name, const std::set<QozInteger> &indices)
{
    return {"Variable \"" + name + R"(" can't be on both sides of the "=" operator)", indices};
}

struct Signature {
    std::string output; ///< Empty if the formula assigns to nothing.
    Names inputs;
};

Signature signatureOf(const std::string &formula, QozInteger index)
{
    const Names sides = splitAtAssignments(formula);
    // Parsing the sides apart tells the roles of the variables: "y = 2 * x + 1" gives "y" on the
    // left and "x" on the right. Without an assignment, front and back are the same part, and the
    // output stays empty.
    const Names assigned = sides.size() > 1 ? Expression{sides.front(), {index}}.variables() : Names{};
    Signature signature{assigned.empty() ? "" : assigned.front(), Expression{sides.back(), {index}}.variables()};
    if (std::ranges::count(signature.inputs, signature.output))
        throw onBothSides(signature.output, {index});
    return signature;
}

/// The output of each formula, once it is clear that no other formula assigns to it or reads it.
Names findOutputs(const Names &formulas)
{
    Names outputs;
    std::map<std::string, std::set<QozInteger>> readers;
    std::map<std::string, QozInteger> writers;
    for (QozInteger index = 1; index <= std::ssize(formulas); ++index) {
        const auto [output, inputs] = signatureOf(formulas[index - 1], index);
        for (const std::string &input : inputs)
            readers[input].insert(index);
        // emplace keeps the earlier entry, so `writers[output]` still is the first formula that
        // assigns to the variable, and both are blamed.
        if (!output.empty() && !writers.emplace(output, index).second)
            throw Error{"Variable \"" + output
                            + R"(" can't be on the left side of the "=" operator in multiple expressions)",
                        {writers[output], index}};
        // Empty outputs are kept too, so that positions match the formulas.
        outputs.push_back(output);
    }
    // Waits until all formulas are known, because a reader may come before the writer. For "a = x"
    // and "b = a", `readers["a"]` is {2} and the writer is 1, so formulas 1 and 2 are blamed.
    for (auto &[name, indices] : readers)
        if (writers.contains(name)) {
            indices.insert(writers[name]);
            throw onBothSides(name, indices);
        }
    return outputs;
}

Names nameUnnamed(Names outputs)
{
    int number = 0;
    for (std::string &output : outputs)
        while (output.empty()) {
            // The number rises with every attempt, so names already taken are passed over: "",
            // "result1", "" become "result2", "result1", "result3".
            const std::string name = outputs.size() == 1 ? "result" : "result" + std::to_string(++number);
            if (!std::ranges::count(outputs, name))
                output = name;
        }
    return outputs;
}

QozList_QozText makeTextList(const Names &names)
{
    QozList_QozText list = QozListCreate_QozText();
    for (const std::string &name : names)
        QozListAppendValue_QozText(list, makeText(name));
    return list;
}

} // namespace

struct QozMathExpressionParserInternal {
    Expression expression; ///< All the formulas, separated by commas.
    Names outputs;
    std::mutex mutex; ///< An evaluation uses the expression's variables and stack.
};

static QozMathExpressionParser makeParser(std::span<const QozText> expressions, QozMathExpressionError *error)
{
    try {
        Names formulas;
        std::string joined;
        for (QozText expression : expressions) {
            // `formulas` is still empty for the first text, so "y=x" and "z=2*x" become
            // "y=x,z=2*x".
            joined += formulas.empty() ? "" : ",";
            joined += formulas.emplace_back(orElse(expression));
            // The size after the insertion is the formula's index counted from 1.
            checkSyntax(formulas.back(), std::ssize(formulas));
        }
        const Names outputs = findOutputs(formulas);
        // The joined expression is parsed here, in place. It can still throw, with an empty set of
        // indices, if the formulas together have too many variables.
        return registered(new QozMathExpressionParserInternal{{joined, {}}, nameUnnamed(outputs)}, "parser",
                          QozMathExpressionParser_free);
    } catch (Error &failure) {
        if (error)
            *error = new Error{std::move(failure)};
        return nullptr;
    }
}

QozMathExpressionParser QozMathExpressionParser_makeFromSingleExpression(QozText expression,
                                                                         QozMathExpressionError *error)
{
    return makeParser({&expression, 1}, error);
}

QozMathExpressionParser QozMathExpressionParser_makeFromMultipleExpressions(QozList_QozText expressions,
                                                                            QozMathExpressionError *error)
{
    return makeParser(items(expressions), error);
}

QozList_QozText QozMathExpressionParser_getInputVariables(QozMathExpressionParser parser)
{
    Names inputs = parser->expression.variables();
    // The joined expression's variables include those that are assigned to. Erasing them keeps the
    // rest in sorted order.
    std::erase_if(inputs, [&](const std::string &name) { return std::ranges::count(parser->outputs, name); });
    return makeTextList(inputs);
}

QozList_QozText QozMathExpressionParser_getOutputVariables(QozMathExpressionParser parser)
{
    return makeTextList(parser->outputs);
}

QozDictionary_QozText_QozReal QozMathExpressionParser_calculate(QozMathExpressionParser parser,
                                                                QozDictionary_QozText_QozReal inputs)
{
    // Held until the returned dictionary is built, because the results lie in the parser's own
    // stack and the next evaluation overwrites them.
    std::lock_guard lock{parser->mutex};
    return {makeTextList(parser->outputs), makeList<QozReal_Type>(parser->expression.evaluate(inputs))};
}

void QozMathExpressionParser_free(void *parser)
{
    delete static_cast<QozMathExpressionParser>(parser);
}

const char *QozMathExpressionError_getMessage(QozMathExpressionError error)
{
    return error->message.c_str();
}

QozList_QozInteger QozMathExpressionError_getExpressionIndices(QozMathExpressionError error)
{
    return makeList<QozInteger_Type>(error->indices);
}

void QozMathExpressionError_free(QozMathExpressionError error)
{
    delete error;
}
