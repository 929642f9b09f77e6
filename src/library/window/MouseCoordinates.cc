/*
 * Converts pointer places and movements to scene coordinates. `locateInWindow` turns a desktop
 * place upside down, as y runs downwards there, and picks the window or the full screen
 * conversion. Both of these make the point relative to their own corner, test whether it is
 * inside, and leave the scaling to the view conversion. Movements have no origin, so they are only
 * scaled.
 */
#include "library/window/MouseCoordinates.h"

#include "library/window/QozWindowOpenGLInternal.h"

#include <cmath>

using namespace qoz;
using platform::Point;
using platform::Rect;

QozPoint2d QozMouse_convertViewToQozCoordinates(const QozWindowOpenGLView *view, double x, double y)
{
    const Placement placement = view ? view->placement() : Placement{.scale = 1};
    const double scale = placement.scale;
    const Viewport &viewport = placement.viewport;
    const double w = viewport.width / scale, h = viewport.height / scale;
    // Columns count from 0 to w - 1: with w = 101, x = 0 gives -1, 50 gives 0 and 100 gives 1.
    const auto sceneX = static_cast<float>(2 * (x - viewport.x / scale - (w - 1) / 2) / (w - 1));
    const auto sceneY = static_cast<float>(2 * (y - viewport.y / scale - (h - 1) / 2) / (w - 1));
    // So that the outermost rows lie at h / w from the centre.
    return {sceneX, static_cast<float>(sceneY / (w / (w - 1) * ((h - 1) / h)))};
}

QozPoint2d QozMouse_convertWindowToQozCoordinates(QozWindowReference window, bool *isInside, double x, double y)
{
    // Counted upwards from the bottom edge, the rows arrive as 1 to the height; taking 1 off makes
    // them 0 to height - 1.
    const Point point{std::round(x), std::round(y - 1)};
    *isInside = Rect{{}, window->glView().placement().content.size}.contains(point);
    return QozMouse_convertViewToQozCoordinates(&window->glView(), point.x, point.y);
}

QozPoint2d QozMouse_convertFullScreenToQozCoordinates(QozWindowReference window, bool *isInside, double x, double y)
{
    const Placement placement = window->glView().placement();
    const auto [width, height] = placement.screen.size;
    // From the screen's own corner, or else the first column of a screen to the right would count as outside.
    x -= placement.screen.origin.x;
    // Takes off the height of this screen's bottom edge above the primary one's: 200 if the
    // desktop height is 1000 and the screen ends at 800.
    y -= placement.desktopHeight - placement.screen.bottom();
    // Squeezes the far edge into the last column: at a width of 1000, x = 1000 becomes 999.
    const Point point{std::round(width * x / (width + 1)), std::round(height * y / (height + 1))};
    *isInside = Rect{{}, placement.screen.size}.contains(point);
    return QozMouse_convertViewToQozCoordinates(&window->glView(), point.x, point.y);
}

// Both axes are divided by the width to keep one scale: in content 800 points wide, 400 to the
// right is 1 and 400 down is -1.
QozPoint2d QozMouse_convertDeltaToQozCoordinates(QozWindowReference window, double dx, double dy)
{
    const double width = window->glView().placement().content.size.width;
    return QozPoint2d_make(2 * dx / width, -2 * dy / width);
}

Location qoz::locateInWindow(QozWindowReference window, Point place)
{
    const Placement placement = window->glView().placement();
    Location location{};
    location.position =
        placement.isFullScreen
            ? QozMouse_convertFullScreenToQozCoordinates(window, &location.isInside, place.x,
                                                         placement.desktopHeight - place.y)
            : QozMouse_convertWindowToQozCoordinates(window, &location.isInside, place.x - placement.content.origin.x,
                                                     placement.content.bottom() - place.y);
    return location;
}
