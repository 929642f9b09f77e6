// Where a GL window draws: on the desktop, and within its surface.
#pragma once

#include "platform/ui/Geometry.h"
#include "support/glcontext/QozGlContext.h"

namespace qoz {

struct Placement {
    platform::Rect content, screen;
    double desktopHeight = 0; ///< That of the primary screen, from whose bottom edge screen coordinates count upwards.
    float scale = 0;          ///< Pixels per point.
    bool isFullScreen = false;
    Viewport viewport{}; ///< In pixels, from the content's bottom left corner.
};

/// A viewport of that size, in whole pixels, at the centre of the surface.
Viewport centerViewport(platform::Size surface, platform::Size size);

/// The largest viewport of that ratio, at the centre of the surface.
Viewport letterbox(platform::Size surface, platform::Size ratio);

} // namespace qoz
