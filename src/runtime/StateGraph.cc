#include "runtime/StateGraph.h"

#include "base/QozLog.h"
#include "base/Strings.h"
#include "runtime/CompositionDiff.h"

#include <gvc.h>

#include <algorithm>
#include <span>
#include <utility>

using namespace qoz;

// graphviz exports these, but declares them in no installed header.
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library, gvplugin_core_LTX_library;
void aglexbad();
}

namespace {

GVC_t *graphvizContext;

/// graphviz's interface predates `const`; it changes none of the texts that we pass.
char *unconst(const char *text)
{
    return const_cast<char *>(text);
}

/// Declaring the default is not enough: once any node has named a shape, the others hold an empty one.
void makeRecordsByDefault(Agraph_t *graph)
{
    Agsym_t *shape = agattr(graph, AGNODE, unconst("shape"), unconst("Mrecord"));
    for (Agnode_t *node = agfstnode(graph); node; node = agnxtnode(graph, node))
        if (!*agxget(node, shape))
            agxset(node, shape, unconst("Mrecord"));
}

bool hasField(Agnode_t *node, std::string_view port)
{
    const std::string_view shape = ND_shape(node) ? ND_shape(node)->name : "";
    const auto *record = static_cast<const field_t *>(ND_shape_info(node));
    if (!record || (shape != "record" && shape != "Mrecord"))
        return false;
    return std::ranges::any_of(std::span(record->fld, record->n_flds),
                               [&](const field_t *field) { return field->id && field->id == port; });
}

/// The DOT reader unescapes quotes, but leaves backslashes doubled.
std::string halveBackslashes(std::string_view text)
{
    std::string halved;
    for (size_t i = 0; i < text.size(); ++i) {
        halved += text[i];
        if (text.substr(i).starts_with(R"(\\)"))
            ++i;
    }
    return halved;
}

} // namespace

Agraph_t *openGraphvizGraph(const char *text)
{
    static const lt_symlist_t plugins[] = {
        {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
        {"gvplugin_core_LTX_library", &gvplugin_core_LTX_library},
        {nullptr, nullptr},
    };
    graphvizContext = gvContextPlugins(plugins, /*demand_loading=*/false);

    Agraph_t *graph = agmemread(orElse(text));
    aglexbad(); // Or else whatever follows the graph would be taken for the start of the next one.
    if (graph) {
        agattr(graph, AGRAPH, unconst("rankdir"), unconst("LR"));
        makeRecordsByDefault(graph);
        // It is the layout that splits the labels into fields.
        if (gvLayout(graphvizContext, graph, "dot") == 0)
            return graph;
    }
    QOZ_LOG("Error: Couldn't read the composition's serialized state.");
    closeGraphvizGraph(graph);
    return nullptr;
}

void closeGraphvizGraph(Agraph_t *graph)
{
    if (graph) {
        gvFreeLayout(graphvizContext, graph);
        agclose(graph);
    }
    if (graphvizContext)
        gvFreeContext(std::exchange(graphvizContext, nullptr));
}

char *getConstantValueFromGraphviz(Agraph_t *graph, const char *nodeKey, const char *port)
{
    runtime::PortName name = runtime::formerName({nodeKey, port});
    Agnode_t *node = graph ? agnode(graph, name.nodeKey.data(), /*createflag=*/false) : nullptr;
    if (!node || !hasField(node, name.port))
        return nullptr;
    const char *value = agget(node, ("_" + name.port).data());
    return value ? copyString(halveBackslashes(value)) : nullptr;
}

char *qozTranscodeToGraphvizIdentifier(const char *text)
{
    std::string escaped;
    for (char c : std::string_view{orElse(text)}) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return copyString(escaped);
}
