/*
 * Hands the two lists, keys first, to the library's dictionary constructor and stores the
 * dictionary it returns through the output pointer.
 */
#include "node/qoz.dictionary.make.h"

QOZ_MODULE_DETAILS(qoz_dictionary_make_QozText_QozReal, R"({
    "title" : "Make Dictionary", "keywords" : [ ], "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_dictionary_make_QozText_QozReal__nodeEvent(QozList_QozText keys, QozList_QozReal values,
                                                    QozDictionary_QozText_QozReal *dictionary)
{
    *dictionary = QozDictionaryCreateWithLists_QozText_QozReal(keys, values);
}
