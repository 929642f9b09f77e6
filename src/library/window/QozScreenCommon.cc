/*
 * Asks the platform for the desktop's screens on the main thread and matches them against a
 * `QozScreen`. Each lookup fetches the list afresh through `allScreens`. The getters for the
 * active, primary and secondary screen go through `QozScreen_realize`, which calls back into
 * `QozScreen_getNSScreen` to search and `QozScreen_makeFromNSScreen` to convert.
 */
#include "library/window/QozScreenCommon.h"

#include "library/app/QozApp.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozScreenCommon, R"({
    "title" : "QozScreenCommon",
    "dependencies" : [ "QozScreen", "QozList_QozScreen", "IOKit.framework", "AppKit.framework" ] })");

namespace {

std::vector<platform::Screen> allScreens()
{
    QozApp_init();
    std::vector<platform::Screen> screens;
    QozApp_executeOnMainThread([&] { screens = platform::screens(); });
    return screens;
}

QozScreen realize(QozScreenType type)
{
    // What the caller gets if no screen matches: the type asked for, the id -1, and not realized.
    QozScreen screen{.type = type, .id = -1};
    QozScreen_realize(screen, &screen);
    return screen;
}

} // namespace

QozScreen QozScreen_makeFromNSScreen(const platform::Screen &screen)
{
    // The platform's y runs downwards, so it is flipped at the height of the primary screen, which
    // is first. With a primary 1080 high, a 900 high screen right below it has its bottom at 1980
    // and gets the origin y -900.
    const double desktopHeight = allScreens().front().frame.size.height;
    return {.type = QozScreenType_MatchId,
            .id = screen.id,
            .name = makeText(screen.name),
            .isRealized = true,
            .origin = QozPoint2d_make(screen.frame.origin.x, desktopHeight - screen.frame.bottom()),
            .width = static_cast<QozInteger>(screen.frame.size.width),
            .height = static_cast<QozInteger>(screen.frame.size.height),
            .dpiHorizontal = static_cast<QozInteger>(screen.dotsPerInch.width),
            .dpiVertical = static_cast<QozInteger>(screen.dotsPerInch.height)};
}

QozList_QozScreen QozScreen_getList()
{
    QozList_QozScreen list = QozListCreate_QozScreen();
    for (const platform::Screen &screen : allScreens())
        QozListAppendValue_QozScreen(list, QozScreen_makeFromNSScreen(screen));
    return list;
}

QozScreen QozScreen_getActive()
{
    return realize(QozScreenType_Active);
}

QozScreen QozScreen_getPrimary()
{
    return realize(QozScreenType_Primary);
}

QozScreen QozScreen_getSecondary()
{
    return realize(QozScreenType_Secondary);
}

std::optional<platform::Screen> QozScreen_getNSScreen(QozScreen screen)
{
    const std::vector<platform::Screen> screens = allScreens();
    const auto isWanted = [&](const platform::Screen &candidate) {
        // A realized screen is looked up by its id, whatever type it carries.
        switch (screen.isRealized ? QozScreenType_MatchId : screen.type) {
        case QozScreenType_Active:
            return candidate.isActive;
        case QozScreenType_Primary:
            // The search stops at the first match, so accepting any candidate gives the primary
            // screen.
            return true;
        case QozScreenType_Secondary:
            // A lone screen stands in for the secondary one. Testing the size first also keeps
            // `screens[1]` within the list.
            return screens.size() == 1 || candidate.id == screens[1].id;
        case QozScreenType_MatchId:
            return candidate.id == screen.id;
        case QozScreenType_MatchName:
            return candidate.name.find(orElse(screen.name)) != std::string::npos;
        }
        return false;
    };
    const auto found = std::ranges::find_if(screens, isWanted);
    return found == screens.end() ? std::nullopt : std::optional{*found};
}
