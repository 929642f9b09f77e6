/*
 * Answers questions about the diff by parsing its text afresh on each call, so no parsed state has
 * to be kept in step with `compositionDiff`.
 */
#include "runtime/CompositionDiff.h"

#include "base/Json.h"

using namespace qoz;

char *compositionDiff;

namespace {

const char *textOf(json_object *object, const char *key)
{
    return json::string(json::member(object, key));
}

bool says(json_object *object, const char *key, std::string_view expected)
{
    const char *text = textOf(object, key);
    return text && text == expected;
}

const char *formerPort(json_object *element, const std::string &port)
{
    for (json_object *entry : json::elements(json::member(element, "ports")))
        if (says(entry, "to", port) && textOf(entry, "map"))
            return textOf(entry, "map");
    return nullptr;
}

} // namespace

bool isNodeInBothCompositions(const char *nodeIdentifier)
{
    const json::Owned diff = json::parse(compositionDiff);
    for (json_object *element : json::elements(diff.get()))
        if (says(element, json::has(element, "add") ? "add" : "remove", nodeIdentifier))
            return false;
    // Tells an empty diff from none: `[]` changes no node, so the answer is true, whereas anything
    // but an array gives false.
    return json_object_is_type(diff.get(), json_type_array);
}

runtime::PortName runtime::formerName(const PortName &name)
{
    const json::Owned diff = json::parse(compositionDiff);
    for (json_object *element : json::elements(diff.get())) {
        if (!says(element, "to", name.nodeKey))
            continue;
        const char *nodeKey = textOf(element, "map");
        const char *port = formerPort(element, name.port);
        if (nodeKey && port)
            return {nodeKey, port};
        // Half a match ends the search with the name unchanged. If the diff maps node B to A and
        // only its port y to x, then B's y becomes A's x, but B's z stays B's z.
        if (nodeKey || port)
            break;
    }
    return name;
}

void runtime::discardCompositionDiff()
{
    std::free(std::exchange(compositionDiff, nullptr));
}
