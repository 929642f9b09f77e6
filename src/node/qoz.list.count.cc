/*
 * Writes the list's size as a signed number, which is what `std::ssize` returns; an empty list
 * gives 0.
 */
#include "node/qoz.list.count.h"

using namespace qoz;

QOZ_MODULE_DETAILS(qoz_list_count_QozReal, R"({
    "title" : "Count Items in List", "keywords" : [ "amount", "length", "how many", "elements", "number", "size",
    "get" ], "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_list_count_QozReal__nodeEvent(QozList_QozReal list, QozInteger *itemCount)
{
    *itemCount = std::ssize(items(list));
}
