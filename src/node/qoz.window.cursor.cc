/*
 * Wraps a cursor in a window property; no window is touched here.
 */
#include "node/qoz.window.cursor.h"

QOZ_MODULE_DETAILS(qoz_window_cursor, R"({
    "title" : "Change Mouse Cursor", "keywords" : [ "pointer", "hand", "arrow", "hide", "touch", "properties",
    "set" ], "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_window_cursor__nodeEvent(QozCursor cursor, QozWindowProperty *property)
{
    // The type says which field counts, so it has to be set together with `cursor`.
    property->type = QozWindowPropertyType_Cursor;
    property->cursor = cursor;
}
