// The screens of the desktop. Main thread.
#pragma once

#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

namespace qoz::platform {

struct Screen {
    int id = 0;       ///< From 1. It stays with its connector while screens come and go.
    std::string name; ///< The display's product name; empty if it tells none.
    Rect frame;
    Size dotsPerInch;
    double refreshRate = 0; ///< In hertz.
    bool isActive = false;  ///< Whether it is the one that `activeScreen` gives.
};

/// The primary screen comes first. There are none without an application.
std::vector<Screen> screens();

/// The screen of the window that has the keyboard, or else the primary one. Needs the application.
Screen activeScreen();

} // namespace qoz::platform
