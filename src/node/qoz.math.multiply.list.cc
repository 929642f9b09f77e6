/*
 * Both node events share the template `multiply`, which makes a list as long as the longer input.
 * The caller hands it the function that multiplies two items and the value that stands in for the
 * items of an empty list.
 */
#include "node/qoz.math.multiply.list.h"

#include "node/ListBuilding.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_math_multiply_list_2_QozPoint2d, R"({
    "title" : "Multiply Lists", "keywords" : [ "scale", "product", "times", "*", "arithmetic", "calculate" ],
    "version" : "1.0.0", "genericTypes" : { "QozPoint2d" : { "compatibleTypes" : [ "QozInteger", "QozReal",
    "QozPoint2d", "QozPoint3d", "QozPoint4d" ] } }, "node" : { "exampleCompositions" : [ ] } })");
QOZ_MODULE_DETAILS(qoz_math_multiply_list_2_QozReal, R"({
    "title" : "Multiply Lists", "keywords" : [ "scale", "product", "times", "*", "arithmetic", "calculate" ],
    "version" : "1.0.0", "genericTypes" : { "QozReal" : { "compatibleTypes" : [ "QozInteger", "QozReal",
    "QozPoint2d", "QozPoint3d", "QozPoint4d" ] } }, "node" : { "exampleCompositions" : [ ] } })");

namespace {

// `one` has to be neutral for `product`, or an empty list would change the other list's items.
template <class Type, class Product>
List<Type> *multiply(List<Type> *list1, List<Type> *list2, typename Type::Value one, Product product)
{
    const auto a = items(list1), b = items(list2);
    // The index stops at the last item: with 3 and 1 items, index 2 reads `a[2]` and `b[0]`. The
    // test for emptiness comes first because `size() - 1` is unsigned and would wrap around.
    const auto at = [&](auto values, size_t i) {
        return values.empty() ? one : values[std::min(i, values.size() - 1)];
    };
    // Two empty lists give a size of 0, so `one` then does not turn up in the result.
    return generateList<Type>(std::max(a.size(), b.size()), [&](size_t i) { return product(at(a, i), at(b, i)); });
}

} // namespace

void qoz_math_multiply_list_2_QozPoint2d__nodeEvent(QozList_QozPoint2d list1, QozList_QozPoint2d list2,
                                                    QozList_QozPoint2d *productList)
{
    *productList = multiply(list1, list2, {1, 1}, QozPoint2d_scale);
}

// A plain 1 is enough here, where points need a 1 for each coordinate.
void qoz_math_multiply_list_2_QozReal__nodeEvent(QozList_QozReal list1, QozList_QozReal list2,
                                                 QozList_QozReal *productList)
{
    *productList = multiply(list1, list2, 1, QozReal_scale);
}
