// Writing an instance's state as a DOT graph, and taking it over from one.

#include "base/QozLog.h"
#include "composition/Composition.h"
#include "composition/Steps.h"
#include "runtime/StateGraph.h"

#include <cinttypes>

using namespace qoz;
using namespace qoz::composition;

namespace {

// Serializes each node as one DOT statement, in creationOrder, and restores nodes from the same
// attributes. Only inputs that carry data are stored; outputs are not, so a restore ends with a
// data-only pass that rebuilds the collections from their inputs and hands them to their hosts.
// Instance data is stored as an address, not as content, so it can be taken over only while that
// address still resolves in this process's heap.
bool isDataInput(PortRef ref)
{
    return ref.port().kind == PortKind::input && ref.port().hasData();
}

// Builds a Graphviz record label with one field per port. An input called "list" adds
// "|<list>list\l" and an output "|<list>list\r"; the backslash stays literal because Graphviz
// itself reads \l and \r as left and right alignment.
std::string label(const NodeClass &nodeClass)
{
    std::string fields = std::string{nodeClass.title} + R"(|<instanceData>instanceData\l)";
    for (const Port &port : nodeClass.ports) {
        const std::string name{port.name};
        fields += format(R"(|<%s>%s\%c)", name.c_str(), name.c_str(), port.kind == PortKind::input ? 'l' : 'r');
    }
    return fields;
}

std::string statement(const Instance &instance, size_t node)
{
    const NodeClass &nodeClass = nodes[node].nodeClass;
    std::string attributes;
    // Puts the value between the quotes unchanged, so text that may contain quotes has to be
    // transcoded before it gets here, as the port values are.
    const auto add = [&](const std::string &name, std::string_view value) {
        attributes.append(attributes.empty() ? "" : " ").append(name).append("=\"").append(value).append("\"");
    };

    add("type", nodeClass.identifier);
    add("version", nodeClass.version);
    add("label", label(nodeClass));
    if (!nodes[node].tint.empty())
        add("fillcolor", nodes[node].tint);
    for (PortRef ref : portsOf(node)) {
        const std::string name = std::string{"_"}.append(ref.port().name);
        if (isDataInput(ref)) {
            const CString text{ref.port().type.getString(instance.cell(ref))};
            add(name, takeString(qozTranscodeToGraphvizIdentifier(text.get())));
        } else if (ref.port().kind == PortKind::trigger) {
            add(name + "_eventThrottling",
                triggers[triggerIndex(ref)].throttling == Throttling::drop ? "drop" : "enqueue");
        }
    }
    // A node without instance data writes "0", which adoptInstanceData tells apart from an address
    // that no longer resolves.
    if (nodeClass.isStateful)
        add("_instanceData", format("%" PRIxPTR, reinterpret_cast<uintptr_t>(instance.instanceData(node))));
    return instance.keyOf(node) + " [" + attributes + "];\n";
}

void adoptInstanceData(Instance &instance, size_t node, const char *text)
{
    char *end;
    const uintptr_t address = std::strtoull(text, &end, 16);
    // Without a single hex digit nothing was parsed, and the node keeps the instance data it has.
    if (end == text)
        return;
    // The lookup also takes the node's instance kind, so that an address is matched against the
    // kind of data this node uses.
    void *data = QozHeap_resolve(address, nodes[node].nodeClass.instanceKind);
    if (data || address == 0)
        assignRetained(*instance.node(node).instanceData, data);
    else
        QOZ_LOG("Error: There is no instance data for node '%s' at %" PRIxPTR ".", nodes[node].identifier, address);
}

void restoreNode(Instance &instance, size_t node, Agraph_s *graph)
{
    const std::string key = instance.keyOf(node);
    const auto constant = [&](std::string_view port) {
        return CString{getConstantValueFromGraphviz(graph, key.c_str(), std::string{port}.c_str())};
    };
    // An input that the graph doesn't mention keeps its present value.
    for (PortRef ref : portsOf(node))
        if (const CString text = isDataInput(ref) ? constant(ref.port().name) : nullptr)
            ref.port().type.assignFromText(instance.cell(ref), text.get());
    if (const CString text = nodes[node].nodeClass.isStateful ? constant("instanceData") : nullptr)
        adoptInstanceData(instance, node, text.get());
}

} // namespace

char *qoz02Rilk1__compositionSerialize(const char *composition)
{
    const Instance *instance = Instance::find(composition);
    if (!instance)
        return nullptr;
    std::string state = "digraph G\n{\n";
    for (size_t node : creationOrder)
        state += statement(*instance, node);
    return copyString(state + "}\n");
}

void qoz02Rilk1__compositionUnserialize(const char *composition, const char *state)
{
    Instance *instance = Instance::find(composition);
    if (!instance)
        return;
    if (const std::unique_ptr<Agraph_s, decltype(&closeGraphvizGraph)> graph{openGraphvizGraph(state),
                                                                             closeGraphvizGraph}) {
        // Spans the whole loop, so that what the state refers to by address cannot be let go
        // between being looked up and being retained.
        const AddressLease lease;
        for (size_t node : creationOrder)
            restoreNode(*instance, node, graph.get());
    }
    // Runs even if the state could not be opened as a graph; the collections are then rebuilt from
    // the unchanged inputs.
    runDataOnlyPass(*instance);
}
