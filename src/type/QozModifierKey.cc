/*
 * Pairs each modifier key with an identifier and a label, and tests an event's flags against a
 * key. The test looks at just the four bits of QozModifierFlag, so another bit, such as 0x10000,
 * changes no answer.
 */
#include "type/QozModifierKey.h"

using namespace qoz;

constexpr Enumerator<QozModifierKey> rows[] = {
    {QozModifierKey_Any, "any", "Any"},          {QozModifierKey_Command, "command", "Command"},
    {QozModifierKey_Option, "option", "Option"}, {QozModifierKey_Control, "control", "Control"},
    {QozModifierKey_Shift, "shift", "Shift"},    {QozModifierKey_None, "none", "None"},
};
constexpr Enumeration<QozModifierKey> keys{rows};

QOZ_DEFINE_ENUMERATION(QozModifierKey, keys, R"({
    "title" : "Modifier Key", "dependencies" : [ "QozList_QozModifierKey", "Carbon.framework" ] })");

bool QozModifierKey_doMacEventFlagsMatch(uint64_t flags, QozModifierKey key)
{
    switch (key) {
    case QozModifierKey_Any:
        return true;
    case QozModifierKey_Command:
        // The conversion to bool makes a nonzero mask true, so 0x120000 matches both Command and
        // Shift.
        return flags & QozModifierFlag_Command;
    case QozModifierKey_Option:
        return flags & QozModifierFlag_Option;
    case QozModifierKey_Control:
        return flags & QozModifierFlag_Control;
    case QozModifierKey_Shift:
        return flags & QozModifierFlag_Shift;
    case QozModifierKey_None:
        return !(
            flags
            & (QozModifierFlag_Command | QozModifierFlag_Option | QozModifierFlag_Control | QozModifierFlag_Shift));
    }
    // Reached by a number outside the enumeration, which then matches nothing.
    return false;
}
