#include "platform/ui/MenuBarWidget.h"

#include "platform/core/MainLoop.h"

#include <QPointer>

#include <algorithm>

namespace qoz::platform {
namespace {

/// `item` must outlive the action.
QAction *addItem(QMenu &menu, const MenuItem &item)
{
    if (!item.action)
        return menu.addSeparator();

    QAction *action = menu.addAction(QString::fromStdString(item.title));
    action->setShortcut(QString::fromStdString(item.shortcut));
    action->setAutoRepeat(false);
    // On the main thread's queue, which waits for the menu to close and for a window to finish changing.
    QObject::connect(action, &QAction::triggered, [alive = QPointer{action}, &item] {
        postToMainThread([alive, &item] {
            if (alive)
                Work{item.action}(); // A copy, since the work may replace the menus.
        });
    });
    QObject::connect(&menu, &QMenu::aboutToShow, action, [action, &item] {
        if (item.currentTitle)
            action->setText(QString::fromStdString(item.currentTitle()));
        action->setEnabled(!item.isEnabled || item.isEnabled());
    });
    QObject::connect(
        &menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); }, Qt::QueuedConnection);
    return action;
}

bool lookAlike(const Menu &a, const Menu &b)
{
    const auto outline = [](const MenuItem &item) { return std::tuple{item.title, item.shortcut, !item.action}; };
    return a.title == b.title && std::ranges::equal(a.items, b.items, {}, outline, outline);
}

} // namespace

void MenuBarWidget::setMenus(const MenuBar &menus)
{
    // A window becomes main with the very click that opens one of its menus, which must then stay open.
    if (std::ranges::equal(menus, _menus, lookAlike)) {
        for (size_t i = 0; i < menus.size(); ++i)
            std::ranges::copy(menus[i].items, _menus[i].items.begin());
        return;
    }

    qDeleteAll(findChildren<QMenu *>(Qt::FindDirectChildrenOnly));
    _menus = menus;
    for (const Menu &description : _menus) {
        QMenu *menu = addMenu(QString::fromStdString(description.title));
        for (const MenuItem &item : description.items)
            window()->addAction(addItem(*menu, item));
    }
}

} // namespace qoz::platform
