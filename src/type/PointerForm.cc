/*
 * Writes a handle's address as a signed 64-bit number, and on reading accepts it only if the heap
 * has a record of the wanted kind at that address.
 */
#include "type/PointerForm.h"

#include "base/QozLog.h"

#include <cinttypes>

json_object *qoz::writePointer(const void *handle)
{
    return json::makeObject({{"pointer", json_object_new_int64(reinterpret_cast<intptr_t>(handle))}});
}

void *qoz::readPointer(json_object *json, QozDestroyFunction kind, const char *complaint)
{
    const auto address = static_cast<uintptr_t>(json_object_get_int64(json::member(json, "pointer")));
    void *block = QozHeap_resolve(address, kind);
    if (address && !block)
        QOZ_LOG("Error: %s 0x%" PRIxPTR ".", complaint, address);
    return block;
}
