/*
 * Hands the enumeration macro a table that pairs each loop type with a lower-case identifier and a
 * capitalised label.
 */
#include "type/QozLoopType.h"

using namespace qoz;

constexpr Enumerator<QozLoopType> rows[] = {
    {QozLoopType_Loop, "loop", "Loop"},
    {QozLoopType_Mirror, "mirror", "Mirror"},
    {QozLoopType_None, "none", "None"},
};
constexpr Enumeration<QozLoopType> loopTypes{rows};

QOZ_DEFINE_ENUMERATION(QozLoopType, loopTypes, R"({
    "title" : "Loop Type", "description" : "Loop Enum.", "keywords" : [ "" ], "version" : "1.0.0",
    "dependencies" : [ "QozList_QozLoopType" ] })");
