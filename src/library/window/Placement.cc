/*
 * Works out centred viewports in whole pixels.
 */
#include "library/window/Placement.h"

#include <algorithm>

namespace qoz {

// Fractions are cut off, but a side is never below 1.
Viewport centerViewport(platform::Size surface, platform::Size size)
{
    const int width = std::max(static_cast<int>(size.width), 1), height = std::max(static_cast<int>(size.height), 1);
    return {static_cast<int>(surface.width) / 2 - width / 2, static_cast<int>(surface.height) / 2 - height / 2, width,
            height};
}

// A ratio wider than the surface takes its full width, otherwise its full height: 16:9 on 1600 x
// 1200 gives 1600 x 900, starting at y = 150.
Viewport letterbox(platform::Size surface, platform::Size ratio)
{
    const auto wanted = static_cast<float>(ratio.width / ratio.height);
    if (wanted > static_cast<float>(surface.width / surface.height))
        return centerViewport(surface, {surface.width, surface.width / wanted});
    return centerViewport(surface, {surface.height * wanted, surface.height});
}

} // namespace qoz
