/*
 * Maps each cursor to its key and label, and tells whether a cursor is anything other than none.
 */
#include "type/QozCursor.h"

using namespace qoz;

constexpr Enumerator<QozCursor> rows[] = {
    {QozCursor_None, "none", "(no cursor)"},
    {QozCursor_Pointer, "pointer", "Pointer"},
    {QozCursor_Crosshair, "crosshair", "Crosshair"},
    {QozCursor_HandOpen, "hand-open", "Hand (open)"},
    {QozCursor_HandClosed, "hand-closed", "Hand (closed)"},
    {QozCursor_IBeam, "i-beam", "I-beam"},
    {QozCursor_Circle, "circle", "Circle"},
};
constexpr Enumeration<QozCursor> cursors{rows, rows[0]};

QOZ_DEFINE_ENUMERATION(QozCursor, cursors, R"({
    "title" : "Cursor", "description" : "A mouse cursor.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozCursor" ] })");

bool QozCursor_isPopulated(QozCursor cursor)
{
    // None is 0, so a zero-initialised cursor is unpopulated. A number without a row in the table
    // would count as populated.
    return cursor != QozCursor_None;
}
