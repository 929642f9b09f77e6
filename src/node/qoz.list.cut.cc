/*
 * Copies the list and then cuts the copy in place.
 */
#include "node/qoz.list.cut.h"

QOZ_MODULE_DETAILS(qoz_list_cut_QozReal, R"({
    "title" : "Cut List", "keywords" : [ "part", "piece", "extract", "truncate", "trim", "sublist" ],
    "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_list_cut_QozReal__nodeEvent(QozList_QozReal list, QozInteger startPosition, QozInteger itemCount,
                                     QozList_QozReal *partialList)
{
    *partialList = QozListCopy_QozReal(list);
    // Works on the copy because the cut changes its argument, and the input may be in use
    // elsewhere.
    QozListCut_QozReal(*partialList, startPosition, itemCount);
}
