// What a menu bar holds.
#pragma once

#include "platform/core/Work.h"

#include <string>
#include <vector>

namespace qoz::platform {

/// An item without an action is a separator.
struct MenuItem {
    std::string title;
    std::string shortcut; ///< Such as "Ctrl+Alt+E", or empty.
    Work action;
    /// Optional. Both are asked whenever the menu opens; the shortcut works regardless.
    std::function<std::string()> currentTitle;
    std::function<bool()> isEnabled;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

using MenuBar = std::vector<Menu>;

/// Makes `menus` the application's, and returns those it had. Main thread.
///
/// The main window shows them above its content. Any other window goes on showing the menus it had when it was last
/// main, so that a click on one of them finds it there.
MenuBar exchangeMainMenu(MenuBar menus);

} // namespace qoz::platform
