/*
 * Both node events run a list through `mapList`, which calls a lambda for the items and collects
 * what it returns in a new list. The lambda multiplies by a factor that stays the same for the
 * whole list.
 */
#include "node/qoz.math.scale.list.h"

#include "node/ListBuilding.h"

using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_math_scale_list_QozPoint2d, R"({
    "title" : "Scale List", "keywords" : [ "multiply", "product", "times", "*", "arithmetic", "calculate" ],
    "version" : "1.0.0", "genericTypes" : { "QozPoint2d" : { "compatibleTypes" : [ "QozInteger", "QozReal",
    "QozPoint2d", "QozPoint3d", "QozPoint4d" ] } }, "node" : { "exampleCompositions" : [ ] } })");
QOZ_MODULE_DETAILS(qoz_math_scale_list_QozReal, R"({
    "title" : "Scale List", "keywords" : [ "multiply", "product", "times", "*", "arithmetic", "calculate" ],
    "version" : "1.0.0", "genericTypes" : { "QozReal" : { "compatibleTypes" : [ "QozInteger", "QozReal",
    "QozPoint2d", "QozPoint3d", "QozPoint4d" ] } }, "node" : { "exampleCompositions" : [ ] } })");

// The factor is itself a point, so x and y are not tied to one common number. The item goes in as
// the first argument and the factor as the second.
void qoz_math_scale_list_QozPoint2d__nodeEvent(QozPoint2d scale, QozList_QozPoint2d list,
                                               QozList_QozPoint2d *scaledList)
{
    *scaledList = mapList<QozPoint2d_Type>(list, [&](QozPoint2d item) { return QozPoint2d_scale(item, scale); });
}

// The same for reals. The lambda refers to the parameter `scale`, which lives until the finished
// list has been assigned.
void qoz_math_scale_list_QozReal__nodeEvent(QozReal scale, QozList_QozReal list, QozList_QozReal *scaledList)
{
    *scaledList = mapList<QozReal_Type>(list, [&](QozReal item) { return QozReal_scale(item, scale); });
}
