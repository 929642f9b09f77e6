// The JSON form of a handle that means something only within this process: `{"pointer": address}`.
#pragma once

#include "base/Json.h"
#include "support/heap/QozHeap.h"

namespace qoz {

json_object *writePointer(const void *handle);

/// The live block of that kind which `json` names, or null. Any other address but 0 is logged, after `complaint`.
void *readPointer(json_object *json, QozDestroyFunction kind, const char *complaint);

} // namespace qoz
