// One running copy of the composition: its contexts, and who holds its nodes.
#pragma once

#include "composition/Plan.h"

namespace qoz::composition {

class Instance {
public:
    /// Builds the contexts and registers them, and itself, under `identifier`.
    explicit Instance(std::string identifier);
    Instance(const Instance &) = delete;
    ~Instance();

    /// Logs and gives null if there is none.
    static Instance *find(const char *identifier);

    /// The name of a node in the registry and in the serialized state.
    std::string keyOf(size_t node) const;

    NodeContext &node(size_t index) const { return *_nodes[index]; }
    PortContext &port(PortRef ref) const { return *_nodes[ref.node]->portContexts[ref.index]; }
    void *cell(PortRef ref) const { return port(ref).data.get(); }

    /// Null for a stateless node, and for one that has not been initialised.
    void *instanceData(size_t index) const { return node(index).instanceData ? *node(index).instanceData : nullptr; }

    // Everyone claims in ascending order of index, so no two claimants can wait for each other.
    bool claim(size_t index, uint64_t eventId, bool shouldBlock = true);
    void release(size_t index);

    /// Returns when the trigger's events that were fired before the call have been thrown away or have their nodes.
    void drain(const Trigger &trigger) const;

    /// Returns when all events that were fired before the call have ended.
    void finishEvents();

    /// Counts the events that have chains still running or to run.
    platform::Group &runningEvents() const { return *_own->executingGroup; }

private:
    void buildNode(size_t index);

    const std::string _identifier;
    NodeContext *const _own;
    std::array<NodeContext *, nodeCount> _nodes{};
};

/// Holds nodes under an event id of its own, for as long as it lives.
class Claim {
public:
    Claim(Instance &instance, IndexSet held);
    Claim(const Claim &) = delete;
    ~Claim();

private:
    Instance &_instance;
    const IndexSet _held;
};

} // namespace qoz::composition
