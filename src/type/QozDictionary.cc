/*
 * Keeps a dictionary as two parallel lists, where a key and its value share a position. Reading,
 * writing and summarising treat the lists separately, so nothing here checks that their lengths
 * agree. Lookup scans the keys from the front, and setting a value only appends.
 */
#include "type/QozDictionary.h"

#include <cstring>

using namespace qoz;
using Dictionary = QozDictionary_QozText_QozReal;

QOZ_DEFINE_TYPE(QozDictionary_QozText_QozReal, R"({
    "title" : "Dictionary of Text keys and Real values", "description" : "", "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozReal", "QozText", "QozList_QozReal", "QozList_QozText" ] })");

Dictionary QozDictionary_QozText_QozReal_makeFromJson(json_object *json)
{
    return {QozList_QozText_makeFromJson(json::member(json, "keys")),
            QozList_QozReal_makeFromJson(json::member(json, "values"))};
}

json_object *QozDictionary_QozText_QozReal_getJson(Dictionary value)
{
    return json::makeObject({
        {"keys", QozList_QozText_getJson(value.keys)},
        {"values", QozList_QozReal_getJson(value.values)},
    });
}

char *QozDictionary_QozText_QozReal_getSummary(Dictionary value)
{
    // The owners keep both summaries alive until the combined text has been built.
    const CString keys{QozList_QozText_getSummary(value.keys)}, values{QozList_QozReal_getSummary(value.values)};
    return QozText_format("<ul><li>Keys: %s</li><li>Values: %s</li></ul>", keys.get(), values.get());
}

Dictionary QozDictionaryCreate_QozText_QozReal()
{
    return {QozListCreate_QozText(), QozListCreate_QozReal()};
}

Dictionary QozDictionaryCreateWithLists_QozText_QozReal(QozList_QozText keys, QozList_QozReal values)
{
    return {keys, values};
}

QozReal QozDictionaryGetValueForKey_QozText_QozReal(Dictionary dictionary, QozText key)
{
    const auto keys = items(dictionary.keys);
    // A null key finds nothing, and null entries are skipped because strcmp must not be given
    // null. The index counts from 0 but list positions from 1. For keys a, b, a the first a wins.
    for (size_t i = 0; key && i < keys.size(); ++i)
        if (keys[i] && std::strcmp(keys[i], key) == 0)
            return QozListGetValue_QozReal(dictionary.values, i + 1);
    return 0;
}

void QozDictionarySetKeyValue_QozText_QozReal(Dictionary dictionary, QozText key, QozReal value)
{
    // The struct is passed by value but its lists are handles, so the caller sees the new pair.
    // Both appends are needed to keep later positions matched.
    QozListAppendValue_QozText(dictionary.keys, key);
    QozListAppendValue_QozReal(dictionary.values, value);
}
