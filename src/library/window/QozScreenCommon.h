// Looking up the desktop's screens. All of these wait for the main thread, and make the application if need be.
#pragma once

#include "library/window/QozScreen.h"
#include "platform/ui/Screens.h"

#include <optional>

extern "C" {

/// Realized screens, the primary one first; none if there is no display.
QozList_QozScreen QozScreen_getList();

// Without a display these give a screen that is not realized.
QozScreen QozScreen_getActive();
QozScreen QozScreen_getPrimary();
/// The primary screen, if there is no other.
QozScreen QozScreen_getSecondary();
}

/// From and to the platform layer's description of a screen.
QozScreen QozScreen_makeFromNSScreen(const qoz::platform::Screen &screen);
std::optional<qoz::platform::Screen> QozScreen_getNSScreen(QozScreen screen);
