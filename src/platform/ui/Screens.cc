#include "platform/ui/Screens.h"

#include "platform/ui/Application.h"
#include "platform/ui/Toolkit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace qoz::platform {
namespace {

QPoint desktopOrigin()
{
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}

QScreen *screenWithKeyboard()
{
    const QWindow *window = QGuiApplication::focusWindow();
    return window ? window->screen() : QGuiApplication::primaryScreen();
}

int idOfConnector(const QString &name)
{
    static QStringList seen;
    if (!seen.contains(name))
        seen.append(name);
    return static_cast<int>(seen.indexOf(name)) + 1;
}

} // namespace

Point fromToolkit(QPointF point)
{
    point -= desktopOrigin();
    return {point.x(), point.y()};
}

Rect fromToolkit(const QRect &rect)
{
    return {fromToolkit(rect.topLeft()), {static_cast<double>(rect.width()), static_cast<double>(rect.height())}};
}

QPoint toToolkit(Point point)
{
    constexpr double farthest = 32767; // The window system's coordinates have 16 bits.
    const QPointF place = QPointF{point.x, point.y} + desktopOrigin();
    return {qRound(std::clamp(place.x(), -farthest, farthest)), qRound(std::clamp(place.y(), -farthest, farthest))};
}

Screen describe(const QScreen &screen)
{
    // Projectors and virtual screens may claim to have no size.
    const bool hasSize = !screen.physicalSize().isEmpty();
    const double scale = screen.devicePixelRatio();
    return {.id = idOfConnector(screen.name()),
            .name = (screen.model().isEmpty() ? screen.name() : screen.model()).toStdString(),
            .frame = fromToolkit(screen.geometry()),
            .dotsPerInch = {scale * (hasSize ? screen.physicalDotsPerInchX() : screen.logicalDotsPerInchX()),
                            scale * (hasSize ? screen.physicalDotsPerInchY() : screen.logicalDotsPerInchY())},
            .refreshRate = screen.refreshRate(),
            .isActive = &screen == screenWithKeyboard()};
}

std::vector<Screen> screens()
{
    std::vector<Screen> all;
    if (hasApplication())
        for (const QScreen *screen : QGuiApplication::screens())
            all.push_back(describe(*screen));
    return all;
}

Screen activeScreen()
{
    return describe(*screenWithKeyboard());
}

} // namespace qoz::platform
