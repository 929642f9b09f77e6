// Reading a composition's serialized state, which is a DOT graph. One graph is open at a time, on one thread.
#pragma once

struct Agraph_s;

extern "C" {

/// Logs and gives null if `text` is no graph.
Agraph_s *openGraphvizGraph(const char *text);
void closeGraphvizGraph(Agraph_s *graph);

/// The value text of a port, following the renames of the composition diff; for the caller to free.
/// Null unless the node is in the graph, its label has a field for the port, and there is an attribute `_<port>`.
char *getConstantValueFromGraphviz(Agraph_s *graph, const char *nodeKey, const char *port);

/// `text` escaped for a quoted attribute value; for the caller to free.
char *qozTranscodeToGraphvizIdentifier(const char *text);
}
