/*
 * Builds the identifiers of all ports at the first call, as "node__port", and answers later calls
 * from that unchanging table, so the returned pointers stay valid.
 */
#include "composition/References.h"

#include "platform/core/Immortal.h"

#include <vector>

const char *qoz::composition::PortRef::identifier() const
{
    using Table = std::array<std::vector<std::string>, nodeCount>;
    static const Immortal<Table> identifiers{[] {
        Table table;
        for (size_t owner : allNodes)
            for (const Port &each : nodes[owner].nodeClass.ports)
                table[owner].push_back(std::string{nodes[owner].identifier}.append("__").append(each.name));
        return table;
    }()};
    return (*identifiers)[node][index].c_str();
}
