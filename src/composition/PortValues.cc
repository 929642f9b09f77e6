// Reading and writing ports by identifier, at any time.

#include "base/CompositionEntry.h"
#include "composition/Composition.h"
#include "composition/Steps.h"
#include "runtime/Registry.h"
#include "runtime/Telemetry.h"

#include <cstring>
#include <optional>

using namespace qoz;
using namespace qoz::composition;

namespace {

// Resolves a port identifier to its node, type and cell, then reads the cell as text or replaces
// its value. Both entry points go through findPort and hold the node only if the caller asks for
// thread safety. A write can go on to update the node, which for a collection node also carries
// the new collection to its host. Telemetry is sent last, once the claim is released.
struct FoundPort {
    Instance &instance;
    size_t node;
    const PortType &type;
    void *cell;
};

/// None for an event-only port, and none (logged) for an unknown one.
std::optional<FoundPort> findPort(const char *composition, const char *identifier)
{
    void *cell = qozGetDataForPort(composition, identifier);
    // An event-only port's type index lies one past the end of portTypes, so such a port has to
    // leave here, before the table is read.
    if (!cell)
        return std::nullopt;
    return FoundPort{*Instance::find(composition), qozGetNodeIndexForPort(composition, identifier),
                     portTypes[qozGetTypeIndexForPort(composition, identifier)], cell};
}

Claim claimIf(bool isWanted, const FoundPort &port)
{
    // An empty set claims no node, which leaves the exclusion to the caller.
    return {port.instance, isWanted ? IndexSet::of(port.node) : IndexSet{}};
}

void updateNode(Instance &instance, size_t node)
{
    if (collectionNodes.contains(node)) {
        // The update writes into the host's input cell, so the host is needed too. It stands below
        // the collection node in the table, which keeps the claims in ascending order.
        const Claim host{instance, IndexSet::of(hostOf(node))};
        updateCollection(instance, node);
    } else if (instance.instanceData(node)) {
        nodes[node].nodeClass.triggerUpdate(instance.node(node));
    }
}

} // namespace

char *qoz02Rilk1__compositionGetPortValue(const char *composition, const char *portIdentifier, int serialization,
                                          bool isThreadSafe)
{
    const std::optional port = findPort(composition, portIdentifier);
    if (!port)
        return nullptr;
    const Claim claim = claimIf(isThreadSafe, *port);
    return serialization == QozSerialization_Summary ? port->type.getSummary(port->cell)
                                                     : port->type.getString(port->cell);
}

void qoz02Rilk1__compositionSetPortValue(const char *composition, const char *portIdentifier, const char *value,
                                         bool isThreadSafe, bool updatesNode, bool sendsTelemetry, bool hasOldValue,
                                         bool hasNewValue)
{
    const std::optional port = findPort(composition, portIdentifier);
    if (!port)
        return;

    // Lives outside the block because it is made while the node is held and sent after the node is
    // let go.
    CString summary;
    {
        const Claim claim = claimIf(isThreadSafe, *port);
        const AddressLease lease; // The text may name shaders, meshes and windows that other threads are letting go.
        // The flags give four cases: new and old replaces the value, new alone starts from zeroed
        // bytes instead of reading what was there, old alone clears, and neither leaves the cell
        // as it is.
        if (hasNewValue && !hasOldValue)
            std::memset(port->cell, 0, port->type.size);
        if (hasNewValue)
            port->type.assignFromText(port->cell, value);
        else if (hasOldValue)
            port->type.clear(port->cell);
        if (hasNewValue && sendsTelemetry && qozShouldSendPortDataTelemetry(portIdentifier))
            summary.reset(port->type.getSummary(port->cell));
        if (updatesNode)
            updateNode(port->instance, port->node);
    }
    if (sendsTelemetry)
        sendInputPortsUpdated(portIdentifier, /*receivedEvent=*/false, /*receivedData=*/true, summary.get());
}
