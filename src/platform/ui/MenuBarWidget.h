// The bar in which a window shows menus. Not for other modules.
#pragma once

#include "platform/ui/Menu.h"

#include <QMenuBar>

namespace qoz::platform {

class MenuBarWidget : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

    /// The shortcuts work in the whole window, also while the bar is hidden.
    void setMenus(const MenuBar &menus);

private:
    MenuBar _menus;
};

} // namespace qoz::platform
