// Drawing into images rather than a window.
#pragma once

#include "library/graphics/QozImage.h"

namespace qoz {

struct OffscreenFormat {
    unsigned int pixelsWide, pixelsHigh;
    QozImageColorDepth colorDepth;
    int samples; ///< 0 or 1 for no multisampling.
    bool hasDepth;

    /// Whether that much graphics memory is enough, 0 standing for an unknown amount. Logs if not.
    bool fitsInto(uint64_t availableBytes) const;
};

/// New images, complete for every context; both null on failure.
struct OffscreenImages {
    QozImage color, depth;
};

/// Calls `draw` with the context current, and a cleared framebuffer of that format bound and filling the viewport.
OffscreenImages drawOffscreen(QozGlContext context, const OffscreenFormat &format, const std::function<void()> &draw);

} // namespace qoz
