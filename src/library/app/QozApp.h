// The application: made on demand, with its menu and About panel. Quitting it asks the composition to stop.
#pragma once

#include "library/app/MainThread.h"
#include "platform/ui/Menu.h"

extern "C" {

/// The caller frees it. Any thread.
char *QozApp_getName();

/// Makes the application, the first time; or logs that there is no display. Any thread.
void QozApp_init();

/// Runs `QozApp_finiWindows` if there is an application. `QozApp_init` makes it a fini callback. Any thread.
void QozApp_fini();

/// Offers the windows' recordings for saving, and brings back the arrow cursor. Main thread.
void QozApp_finiWindows();
}

/// Installs the application menu followed by `menus`, and returns the menu bar that was installed before.
/// Main thread.
qoz::platform::MenuBar QozApp_setMenuItems(const qoz::platform::MenuBar &menus);
void QozApp_setMenu(qoz::platform::MenuBar menuBar);

namespace qoz {

/// Leaves `work` for `QozApp_finiWindows`, which runs it in the order given. Main thread.
void atWindowsFini(platform::Work work);

} // namespace qoz
