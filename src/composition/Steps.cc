/*
 * Carries events and data from node to node. An event is a flag on an input port: passEventThrough
 * looks for it, executes the node, lets transmit copy the output and flag the inputs it is cabled
 * to, then resets the node's own flags. Collection nodes use the same copying without the flags,
 * so their hosts receive data but are not made to execute.
 */
#include "composition/Steps.h"

#include "runtime/Telemetry.h"

namespace qoz::composition {
namespace {

void execute(Instance &instance, size_t node)
{
    sendNodeExecutionStarted(nodes[node].identifier);
    nodes[node].nodeClass.event(instance.node(node));
    sendNodeExecutionFinished(nodes[node].identifier);
}

void copyAlong(Instance &instance, const Cable &cable)
{
    if (const Port &input = cable.to.port(); input.hasData())
        input.type.assign(instance.cell(cable.to), instance.cell(cable.from));
}

bool isDataWanted(PortRef ref)
{
    return ref.port().hasData() && qozShouldSendPortDataTelemetry(ref.identifier());
}

void transmit(Instance &instance, PortRef output, bool withEvent)
{
    // The runner may change its mind at any time, so it is asked once for each port. One summary serves them all.
    const IndexSet outgoing = cablesFrom(output);
    IndexSet watched;
    for (size_t cable : outgoing)
        if (isDataWanted(cables[cable].to))
            watched.add(cable);
    const bool sendsData = !watched.isEmpty() || isDataWanted(output);
    // Made only if a port is watched, since a summary of a large value would otherwise be built
    // for nobody.
    const CString summary{sendsData ? output.port().type.getSummary(instance.cell(output)) : nullptr};

    sendOutputPortsUpdated(output.identifier(), sendsData, summary.get());
    for (size_t cable : outgoing) {
        const PortRef input = cables[cable].to;
        copyAlong(instance, cables[cable]);
        if (withEvent)
            instance.port(input).event = true;
        sendInputPortsUpdated(input.identifier(), /*receivedEvent=*/true, watched.contains(cable),
                              watched.contains(cable) ? summary.get() : nullptr);
    }
}

} // namespace

void passEventThrough(Instance &instance, size_t node)
{
    // The two differ for an input whose passage isn't open: its event makes the node execute but
    // does not by itself travel on.
    bool hasEvent = false, passesEvent = false;
    for (PortRef ref : portsOf(node))
        if (ref.port().kind == PortKind::input && instance.port(ref).event) {
            hasEvent = true;
            passesEvent |= ref.port().passage == Passage::open;
        }
    if (!hasEvent)
        return;

    execute(instance, node);
    // Has to be read after the execution, in which the node can raise its output's event itself,
    // and before the reset below, which would wipe it.
    const bool isDoorOpen = instance.port(outputOf(node)).event;
    if (passesEvent || isDoorOpen)
        transmitEvent(instance, outputOf(node));
    // Without this the flags would outlast the event, and the node would execute again at the next
    // one even if nothing had reached it.
    qozResetNodeContextEvents(&instance.node(node), nodes[node].nodeClass.ports.size());
}

void transmitEvent(Instance &instance, PortRef output)
{
    transmit(instance, output, /*withEvent=*/true);
}

void updateCollection(Instance &instance, size_t node)
{
    execute(instance, node);
    transmit(instance, outputOf(node), /*withEvent=*/false);
}

void runDataOnlyPass(Instance &instance)
{
    for (size_t node : creationOrder)
        if (collectionNodes.contains(node)) {
            // Calls the class directly because execute would send telemetry.
            nodes[node].nodeClass.event(instance.node(node));
            copyAlong(instance, cables[*cablesFrom(outputOf(node))]);
        }
}

} // namespace qoz::composition
