// How lines of text are aligned.
#pragma once

#include "type/Enumeration.h"

enum QozHorizontalAlignment : int32_t {
    QozHorizontalAlignment_Left,
    QozHorizontalAlignment_Center,
    QozHorizontalAlignment_Right
};

QOZ_DECLARE_ENUMERATION(QozHorizontalAlignment);
QOZ_DECLARE_ENUMERATION_ORDER(QozHorizontalAlignment);
