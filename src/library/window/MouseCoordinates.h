// From the pointer's place to scene coordinates, in which x runs from -1 at the leftmost column of the drawing area to
// 1 at the rightmost, and y runs upwards at the same scale. Any thread.
//
// View, window and screen coordinates are points, with y upwards from the bottom left corner of the window's content
// or of the primary screen.
#pragma once

#include "library/window/QozWindowReference.h"
#include "platform/ui/Geometry.h"

class QozWindowOpenGLView;

extern "C" {

QozPoint2d QozMouse_convertViewToQozCoordinates(const QozWindowOpenGLView *view, double x, double y);

/// `isInside` tells whether the point lies in the window's content.
QozPoint2d QozMouse_convertWindowToQozCoordinates(QozWindowReference window, bool *isInside, double x, double y);

/// From screen coordinates. `isInside` tells whether the point lies on the window's screen.
QozPoint2d QozMouse_convertFullScreenToQozCoordinates(QozWindowReference window, bool *isInside, double x, double y);

/// From points, with `dy` downwards.
QozPoint2d QozMouse_convertDeltaToQozCoordinates(QozWindowReference window, double dx, double dy);
}

namespace qoz {

struct Location {
    QozPoint2d position;
    bool isInside;
};

/// Where a place on the desktop lies in the window's scene, be the window in full screen or not.
Location locateInWindow(QozWindowReference window, platform::Point place);

} // namespace qoz
