// The mouse cursor that a window shows.
#pragma once

#include "type/Enumeration.h"

enum QozCursor : int32_t {
    QozCursor_None,
    QozCursor_Pointer,
    QozCursor_Crosshair,
    QozCursor_HandOpen,
    QozCursor_HandClosed,
    QozCursor_IBeam,
    QozCursor_Circle,
};

QOZ_DECLARE_ENUMERATION(QozCursor);

extern "C" bool QozCursor_isPopulated(QozCursor cursor);
