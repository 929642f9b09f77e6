/*
 * Keeps two process-wide tables, one from node keys to contexts and one from a composition and
 * port to that port's entry. The getters for ports share one search, and each picks its own field
 * of the entry it finds. The event counter and the joining functions work without the tables.
 */
#include "runtime/Registry.h"

#include "base/QozLog.h"
#include "platform/core/Immortal.h"

#include <map>

using namespace qoz;

std::atomic<uint64_t> qozLastEventId;

namespace {

struct PortEntry {
    void *data;
    platform::Semaphore *nodeSemaphore;
    unsigned long nodeIndex;
    unsigned long typeIndex;
};

// The transparent comparison lets a lookup take a C string without building a `std::string` first.
template <class T>
using ByIdentifier = std::map<std::string, T, std::less<>>;

Immortal<ByIdentifier<NodeContext *>> nodeContextForIdentifier;
Immortal<ByIdentifier<ByIdentifier<PortEntry>>> portsForComposition;

// The result points into the map; adding other entries to a `std::map` does not move it.
template <class T>
const T *find(const ByIdentifier<T> &map, const char *identifier)
{
    const auto found = map.find(orElse(identifier));
    return found == map.end() ? nullptr : &found->second;
}

// `wanted` only words the log. A missing composition and a missing port end at the same line, and
// the entry returned is then zeroed.
PortEntry findPort(const char *composition, const char *port, const char *wanted)
{
    if (const auto *ports = find(*portsForComposition, composition))
        if (const PortEntry *entry = find(*ports, port))
            return *entry;
    QOZ_LOG("Couldn't find %s for port '%s'", wanted, orElse(port));
    return {};
}

} // namespace

uint64_t qozGetNextEventId()
{
    // One atomic step, so two threads cannot draw the same number.
    return ++qozLastEventId;
}

// Adding a key again replaces the pointer and leaves the earlier context alone.
void qozAddNodeContext(const char *key, NodeContext *node)
{
    (*nodeContextForIdentifier)[key] = node;
}

NodeContext *qozGetNodeContext(const char *key)
{
    if (NodeContext *const *node = find(*nodeContextForIdentifier, key))
        return *node;
    QOZ_LOG("Couldn't find context for node '%s'", orElse(key));
    return nullptr;
}

void qozAddPortIdentifier(const char *composition, const char *port, void *data, platform::Semaphore *nodeSemaphore,
                          unsigned long nodeIndex, unsigned long typeIndex)
{
    (*portsForComposition)[composition][port] = {data, nodeSemaphore, nodeIndex, typeIndex};
}

void *qozGetDataForPort(const char *composition, const char *port)
{
    return findPort(composition, port, "data").data;
}

platform::Semaphore *qozGetNodeSemaphoreForPort(const char *composition, const char *port)
{
    return findPort(composition, port, "node semaphore").nodeSemaphore;
}

unsigned long qozGetNodeIndexForPort(const char *composition, const char *port)
{
    return findPort(composition, port, "node index").nodeIndex;
}

unsigned long qozGetTypeIndexForPort(const char *composition, const char *port)
{
    return findPort(composition, port, "type index").typeIndex;
}

// Joins in order, so "a", "__" and "b" give "a__b", and a count of 0 gives an empty text. No text
// may be null.
char *qozConcatenateStrings(const char *const *texts, size_t count)
{
    std::string joined;
    for (size_t i = 0; i < count; ++i)
        joined += texts[i];
    return copyString(joined);
}

char *qozConcatenateStrings2(const char *first, const char *second)
{
    return qozConcatenateStrings3(first, second, "");
}

char *qozConcatenateStrings3(const char *first, const char *second, const char *third)
{
    const char *texts[] = {first, second, third};
    return qozConcatenateStrings(texts, std::size(texts));
}
