/*
 * Keeps formula texts together with the parser made from them. Parsing happens once, on
 * construction; calculation and the variable names in the JSON then reuse that parser. A null
 * parser stands for an empty list as well as for invalid formulas, so the functions that need a
 * parser test for it first and give less output without one.
 */
#include "library/math/QozMathExpressionList.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozMathExpressionList, R"({
    "title" : "Math Expression List",
    "description" : "A list of mathematical expressions that can be used for calculations.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozDictionary_QozText_QozReal", "QozMathExpressionParser" ] })");

QozMathExpressionList QozMathExpressionList_makeFromJson(json_object *json)
{
    QozList_QozText expressions = QozList_QozText_makeFromJson(json::member(json, "expressions"));
    // An empty list is wrapped as it is, since QozMathExpressionList_make would put a new list in
    // its place.
    return items(expressions).empty() ? QozMathExpressionList{expressions} : QozMathExpressionList_make(expressions);
}

json_object *QozMathExpressionList_getJson(QozMathExpressionList value)
{
    if (!value.parser)
        return json::makeObject({{"expressions", QozList_QozText_getJson(value.expressions)}});
    // Both name lists are derived from the formulas; QozMathExpressionList_makeFromJson reads back
    // just the texts.
    return json::makeObject({
        {"expressions", QozList_QozText_getJson(value.expressions)},
        {"inputVariables", QozList_QozText_getJson(Retained{QozMathExpressionParser_getInputVariables(value.parser)})},
        {"outputVariables",
         QozList_QozText_getJson(Retained{QozMathExpressionParser_getOutputVariables(value.parser)})},
    });
}

char *QozMathExpressionList_getSummary(QozMathExpressionList value)
{
    return QozList_QozText_getSummary(value.expressions);
}

QozMathExpressionList QozMathExpressionList_make(QozList_QozText expressions)
{
    if (items(expressions).empty())
        return {QozListCreate_QozText()};
    // The error is dropped, so an invalid formula shows only as a null parser beside the kept
    // texts.
    return {expressions, QozMathExpressionParser_makeFromMultipleExpressions(expressions, nullptr)};
}

QozDictionary_QozText_QozReal QozMathExpressionList_calculate(QozMathExpressionList list,
                                                              QozDictionary_QozText_QozReal inputs)
{
    return list.parser ? QozMathExpressionParser_calculate(list.parser, inputs) : QozDictionaryCreate_QozText_QozReal();
}
