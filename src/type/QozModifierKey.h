// The modifier key that a mouse action needs.
#pragma once

#include "type/Enumeration.h"

enum QozModifierKey : int32_t {
    QozModifierKey_Any,
    QozModifierKey_Command,
    QozModifierKey_Option,
    QozModifierKey_Control,
    QozModifierKey_Shift,
    QozModifierKey_None,
};

QOZ_DECLARE_ENUMERATION(QozModifierKey);

/// The bits of an event's modifier flags.
enum QozModifierFlag : uint64_t {
    QozModifierFlag_Shift = 0x20000,
    QozModifierFlag_Control = 0x40000,
    QozModifierFlag_Option = 0x80000,
    QozModifierFlag_Command = 0x100000,
};

/// A key matches whatever else is held with it.
extern "C" bool QozModifierKey_doMacEventFlagsMatch(uint64_t flags, QozModifierKey key);
