// The window property that chooses the mouse cursor.
#pragma once

#include "library/window/QozWindowProperty.h"
#include "node/Port.h"
#include "type/QozCursor.h"

// The caller provides the property; its type and cursor are filled in.
extern "C" void qoz_window_cursor__nodeEvent(QozCursor cursor, QozWindowProperty *property);

namespace qoz::node {

// Despite the title, the event changes no cursor by itself: it outputs a property for others to
// apply.
struct ChangeMouseCursor {
    static constexpr auto identifier = "qoz.window.cursor", title = "Change Mouse Cursor", version = "1.0.0";
    // The output is one property, not a list.
    static constexpr Port ports[] = {
        refresh,
        input<QozCursor_Type>("cursor"),
        output<QozWindowProperty_Type>("property"),
    };
    static constexpr auto event = qoz_window_cursor__nodeEvent;
};

} // namespace qoz::node
