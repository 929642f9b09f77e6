// How a composition differs from the one that it replaces. Used only while no event runs.
#pragma once

#include <string>

extern "C" {

/// A malloc'd JSON array that the replacing host sets, or null. Its elements are `{"add": node}`, `{"remove": node}`
/// and `{"to": newKey, "map": oldKey, "ports": [{"to": newPort, "map": oldPort}]}`.
extern char *compositionDiff;

/// Whether there is a diff, and it neither adds nor removes the node. Only such nodes keep their instance data.
bool isNodeInBothCompositions(const char *nodeIdentifier);
}

namespace qoz::runtime {

struct PortName {
    std::string nodeKey;
    std::string port;
};

/// What the port was called in the replaced composition: the same, unless the diff renames both node and port.
PortName formerName(const PortName &name);

void discardCompositionDiff();

} // namespace qoz::runtime
