/*
 * Decides whether a pressed button is the one a listener wants, and counts presses that make up a
 * multiple click.
 */
#include "library/window/MouseButtons.h"

#include <cmath>

namespace qoz {

using platform::PointerEvent;

// Lets the platform's flags be compared with a `QozModifierKey` without conversion.
static_assert(uint64_t{platform::ShiftFlag} == QozModifierFlag_Shift
              && uint64_t{platform::ControlFlag} == QozModifierFlag_Control
              && uint64_t{platform::AltFlag} == QozModifierFlag_Option
              && uint64_t{platform::SuperFlag} == QozModifierFlag_Command);

bool matchesButton(PointerEvent::Button actual, uint64_t modifiers, QozMouseButton button, QozModifierKey modifierKey)
{
    if (button == QozMouseButton_Right && actual == PointerEvent::Left)
        return QozModifierKey_doMacEventFlagsMatch(modifiers, QozModifierKey_Control);

    // Indexed by the platform's button, so the order must match that enumeration.
    constexpr QozMouseButton names[] = {QozMouseButton_Left, QozMouseButton_Middle, QozMouseButton_Right};
    return (button == QozMouseButton_Any || button == names[actual])
           && QozModifierKey_doMacEventFlagsMatch(modifiers, modifierKey);
}

// Compares with the previous press, not the first of the row, so a slow drift can continue it.
// Another button, or a press too late or too far off, starts again at 1.
void ClickCounter::notePress(const PointerEvent &press)
{
    const bool follows =
        _lastPress && press.button == _lastPress->button
        && abs(press.time - _lastPress->time) <= platform::doubleClickInterval()
        && std::hypot(press.position.x - _lastPress->position.x, press.position.y - _lastPress->position.y)
               <= platform::doubleClickDistance();
    _count = follows ? _count + 1 : 1;
    _lastPress = press;
}

} // namespace qoz
