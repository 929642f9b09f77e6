// Turning many copies of a small mesh into one. A draw call costs more than placing a few vertices by hand.
#pragma once

#include "library/scene/Stage.h"

namespace qoz {

/// Owns a GL buffer, and so is used and destroyed with a context current.
class CopyMerger {
public:
    CopyMerger() = default;
    CopyMerger(const CopyMerger &) = delete;
    CopyMerger &operator=(const CopyMerger &) = delete;
    ~CopyMerger();

    /// The triangles of `copies`, which differ only in their matrices, in the root's space and in the same order; valid
    /// until the next call. Nothing if merging would change the picture or wouldn't pay.
    std::optional<QozSubmesh> merge(Drawables copies);

private:
    bool gatherCorners(const QozSubmesh &submesh);

    std::vector<QozPoint4d> _corners, _placedCorners;
    unsigned int _buffer = 0;
};

} // namespace qoz
