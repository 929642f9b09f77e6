// The process as an application of the desktop. Main thread, unless noted.
#pragma once

#include "platform/core/Work.h"

#include <string>

namespace qoz::platform {

/// Connects to the display and takes over the main loop, for the rest of the process; false if there is no display.
/// Where the desktop asks the application to end, it calls `quit`.
/// Should the display go away, it calls `didLoseDisplay` on any thread and ends the process at once, with status 1.
bool startApplication(const std::string &name, Work quit, void (*didLoseDisplay)());

/// Any thread.
bool hasApplication();

/// Whether one of the application's windows has the keyboard. Any thread.
bool isApplicationActive();

/// Shows the arrow over every window from now on, whatever cursor it chose.
void restoreArrowCursor();

/// While one lives, `isModalDialogOpen` is true. For a dialogue with the user that spans several panels. Any thread.
class ModalScope {
public:
    ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
    ~ModalScope();
};

} // namespace qoz::platform
