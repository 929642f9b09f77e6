/*
 * Gives each averaging type its JSON key and summary in one table, from which the macro makes the
 * type's functions.
 */
#include "type/QozAudioBinAverageType.h"

using namespace qoz;

constexpr Enumerator<QozAudioBinAverageType> rows[] = {
    {QozAudioBinAverageType_None, "none", "None"},
    {QozAudioBinAverageType_Quadratic, "quadratic", "Quadratic"},
    {QozAudioBinAverageType_Logarithmic, "logarithmic", "Logarithmic"},
};
// The fallback is named because it would otherwise be value 0, which is "none".
constexpr Enumeration<QozAudioBinAverageType> averageTypes{.rows = rows, .fallback = QozAudioBinAverageType_Quadratic};

QOZ_DEFINE_ENUMERATION(QozAudioBinAverageType, averageTypes, R"({
    "title" : "Audio Bin Averaging Type", "description" : "How to average multiple bins together.",
    "keywords" : [ "fft", "analyze", "frequency" ], "version" : "1.0.0",
    "dependencies" : [ "QozList_QozAudioBinAverageType" ] })");
