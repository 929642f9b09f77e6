// A truth value: 0 is false, anything else true.
#pragma once

#include "type/list/QozList.h"

using QozBoolean = uint64_t;

QOZ_DECLARE_TYPE(QozBoolean);
QOZ_DECLARE_LIST(QozBoolean);

extern "C" QozList_QozBoolean QozBoolean_getAllowedValues();
