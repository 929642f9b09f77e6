/*
 * Supplies keys, labels and an order for the alignments; the font reader compares incoming text
 * with these keys, so renaming one changes what it accepts silently.
 */
#include "type/QozHorizontalAlignment.h"

using namespace qoz;

constexpr Enumerator<QozHorizontalAlignment> rows[] = {
    {QozHorizontalAlignment_Left, "left", "Left"},
    {QozHorizontalAlignment_Center, "center", "Center"},
    {QozHorizontalAlignment_Right, "right", "Right"},
};
constexpr Enumeration<QozHorizontalAlignment> alignments{rows, rows[0]};

QOZ_DEFINE_ENUMERATION(QozHorizontalAlignment, alignments, R"({
    "title" : "Horizontal Alignment", "description" : "Horizontal alignment.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozHorizontalAlignment" ] })");
QOZ_DEFINE_ENUMERATION_ORDER(QozHorizontalAlignment);
