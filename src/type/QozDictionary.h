// Reals by name, such as the variables of math expressions.
#pragma once

#include "type/QozReal.h"
#include "type/QozText.h"

/// Keys and values are matched by position. Keys may repeat, and the lists may differ in length.
struct QozDictionary_QozText_QozReal {
    QozList_QozText keys;
    QozList_QozReal values;
    bool flag; ///< Reserved; always false.

    auto handles() const { return std::tie(keys, values); }
};

QOZ_DECLARE_TYPE(QozDictionary_QozText_QozReal);

extern "C" {

QozDictionary_QozText_QozReal QozDictionaryCreate_QozText_QozReal();

/// Neither copies nor retains the lists.
QozDictionary_QozText_QozReal QozDictionaryCreateWithLists_QozText_QozReal(QozList_QozText keys,
                                                                           QozList_QozReal values);

/// The value of the first key that has the same bytes, or 0.
QozReal QozDictionaryGetValueForKey_QozText_QozReal(QozDictionary_QozText_QozReal dictionary, QozText key);

/// Appends the pair, even if the key is there already.
void QozDictionarySetKeyValue_QozText_QozReal(QozDictionary_QozText_QozReal dictionary, QozText key, QozReal value);
}
