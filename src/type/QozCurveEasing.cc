/*
 * Links each easing to its key and label; the combined one is keyed "in+out", with a plus sign
 * where other tables use hyphens.
 */
#include "type/QozCurveEasing.h"

using namespace qoz;

constexpr Enumerator<QozCurveEasing> rows[] = {
    {QozCurveEasing_In, "in", "In"},
    {QozCurveEasing_Out, "out", "Out"},
    {QozCurveEasing_InOut, "in+out", "In + Out"},
    {QozCurveEasing_Middle, "middle", "Middle"},
};
constexpr Enumeration<QozCurveEasing> easings{rows, rows[0]};

QOZ_DEFINE_ENUMERATION(QozCurveEasing, easings, R"({
    "title" : "Curve Easing", "description" : "Specifies which part of a curve is eased.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozCurveEasing" ] })");
