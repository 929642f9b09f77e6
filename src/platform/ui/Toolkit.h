// What the sources of this folder share. Not for other modules, which never see the toolkit.
#pragma once

#include "platform/core/Work.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Screens.h"

#include <QRect>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QScreen;
class QWindow;

namespace qoz::platform {

class Window;

/// Any thread may make requests on it.
xcb_connection_t *displayConnection();
xcb_window_t rootWindow();

/// Frees a reply of the window system.
template <class Reply>
auto owned(Reply *reply)
{
    return std::unique_ptr<Reply, void (*)(void *)>{reply, std::free};
}

/// Calls the function that the application was started with.
void requestQuit();

/// Handles the window system's news until `isDone` or for `milliseconds` at the most. The user's input and the main
/// thread's queue wait until afterwards, so that nothing else happens in the middle of the caller's work.
void handleNewsUntil(const std::function<bool()> &isDone, int milliseconds);

Point fromToolkit(QPointF point);
Rect fromToolkit(const QRect &rect);
/// From the window system's pixels, which the toolkit scales on each screen by its own factor.
Point fromPixels(QPoint pixel);
QPoint toToolkit(Point point);
Screen describe(const QScreen &screen);

/// The window that `part` is, or lies in; null for panels and open menus.
Window *windowOf(const QWindow &part);

} // namespace qoz::platform
