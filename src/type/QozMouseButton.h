// The mouse button that a listener attends to.
#pragma once

#include "type/Enumeration.h"

enum QozMouseButton : int32_t { QozMouseButton_Left, QozMouseButton_Middle, QozMouseButton_Right, QozMouseButton_Any };

QOZ_DECLARE_ENUMERATION(QozMouseButton);
