/*
 * Ties bin counts, as JSON strings, to the frame sizes that are the enumeration's values: "31" is
 * read as 64, and 64 is written as "31".
 */
#include "type/QozAudioBins.h"

using namespace qoz;

constexpr Enumerator<QozAudioBins> rows[] = {
    {QozAudioBins_3, "3", "3"},          {QozAudioBins_7, "7", "7"},       {QozAudioBins_15, "15", "15"},
    {QozAudioBins_31, "31", "31"},       {QozAudioBins_63, "63", "63"},    {QozAudioBins_127, "127", "127"},
    {QozAudioBins_255, "255", "255"},    {QozAudioBins_511, "511", "511"}, {QozAudioBins_1023, "1023", "1023"},
    {QozAudioBins_2047, "2047", "2047"},
};
// "128" is no key, so it is read as 127 bins, value 256. An unset fallback would be 0, which no
// row has.
constexpr Enumeration<QozAudioBins> binCounts{.rows = rows, .fallback = QozAudioBins_127};

QOZ_DEFINE_ENUMERATION(QozAudioBins, binCounts, R"({
    "title" : "Audio Bins", "description" : "How many audio bins to use.",
    "keywords" : [ "fft", "analyze", "frequency" ], "version" : "1.0.0",
    "dependencies" : [ "QozList_QozAudioBins" ] })");
