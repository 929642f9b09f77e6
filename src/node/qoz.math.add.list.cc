/*
 * Adds two lists item by item. The result is as long as the longer list, whose surplus items pass
 * through unchanged: 3 items and 1 item give one sum and two plain copies.
 */
#include "node/qoz.math.add.list.h"

#include "node/ListBuilding.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_math_add_list_2_QozPoint2d, R"({
    "title" : "Add Lists", "keywords" : [ "sum", "plus", "total", "+", "arithmetic", "calculate", "vector", "point",
    "combine" ], "version" : "1.0.0", "dependencies" : [ ],
    "genericTypes" : { "QozPoint2d" : { "compatibleTypes" : [ "QozInteger", "QozReal", "QozPoint2d", "QozPoint3d",
    "QozPoint4d" ] } }, "node" : { "exampleCompositions" : [ ] } })");

void qoz_math_add_list_2_QozPoint2d__nodeEvent(QozList_QozPoint2d list1, QozList_QozPoint2d list2,
                                               QozList_QozPoint2d *summedList)
{
    auto longer = items(list1), shorter = items(list2);
    // Exchanges the two views and not the items. The order of the summands does not matter.
    if (longer.size() < shorter.size())
        std::swap(longer, shorter);
    *summedList = generateList<QozPoint2d_Type>(longer.size(), [&](size_t i) {
        return i < shorter.size() ? QozPoint2d_add(longer[i], shorter[i]) : longer[i];
    });
}
