// What the mouse's buttons mean: which of them a listener asks for, and how many clicks make a row.
#pragma once

#include "platform/ui/Pointer.h"
#include "type/QozModifierKey.h"
#include "type/QozMouseButton.h"

#include <optional>

namespace qoz {

/// Whether `actual`, with those modifier flags, is what was asked for. The left button with Control counts as the
/// right one, whatever key was asked for.
bool matchesButton(platform::PointerEvent::Button actual, uint64_t modifiers, QozMouseButton button,
                   QozModifierKey modifierKey);

/// Counts the presses of one button that follow each other closely in time and place. Main thread.
class ClickCounter {
public:
    void notePress(const platform::PointerEvent &press);

    /// Of the row that the last press belongs to.
    int count() const { return _count; }

private:
    std::optional<platform::PointerEvent> _lastPress;
    int _count = 1;
};

} // namespace qoz
