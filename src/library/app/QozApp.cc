/*
 * Makes the application on the main thread at the first request, gives it its menu and switches
 * the event loop to application mode. Functions of the host are looked up by name at run time, so
 * each is used only if it is found. Work left through atWindowsFini waits in a list until
 * QozApp_finiWindows runs it, either directly or by way of QozApp_fini.
 */
#include "library/app/QozApp.h"

#include "base/ModuleDetails.h"
#include "base/QozLog.h"
#include "base/Strings.h"
#include "library/app/Credits.h"
#include "platform/core/Immortal.h"
#include "platform/core/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panels.h"
#include "runtime/loop/QozEventLoop.h"

#include <utility>

using namespace qoz;

QOZ_MODULE_DETAILS(QozApp, R"({ "title" : "QozApp", "dependencies" : [ "AppKit.framework", ] })");

namespace {

constexpr std::string_view processName = "- 2 Rilk 1";

std::vector<platform::Work> &windowFinalizers()
{
    static Immortal<std::vector<platform::Work>> work;
    return *work;
}

/// The application never ends itself: the stop sequence ends the main loop.
void quit()
{
    if (const auto stop = platform::findSymbol<void()>("qozStopComposition"))
        stop();
}

void didLoseDisplay()
{
    QOZ_LOG("Error: Lost the connection to the display.");
}

void displayAboutPanel()
{
    platform::showAboutPanel(licenseString(readLicenses()));
}

/// Whether it was this call that made the application.
bool start()
{
    static bool wasTried = false;
    // The attempt counts even if it fails, so a missing display is logged once and not tried
    // again. The flag needs no lock because QozApp_init calls this on the main thread only.
    if (std::exchange(wasTried, true))
        return false;
    if (!platform::startApplication(std::string{processName}, quit, didLoseDisplay)) {
        QOZ_LOG("Error: Couldn't connect to a display (DISPLAY is \"%s\"), so no window can be shown.",
                orElse(std::getenv("DISPLAY")));
        return false;
    }
    // With no further menus this installs the application menu alone.
    QozApp_setMenuItems({});
    QozEventLoop_switchToAppMode();
    return true;
}

} // namespace

char *QozApp_getName()
{
    // A host that runs the composition as a library names that library after it, with an ending of its own.
    constexpr std::string_view folder = "/tmp/";
    constexpr size_t endingLength = 13;
    const auto *record = platform::findSymbol<const char *>("QozApp_dylibPath");
    std::string_view name = record ? orElse(*record) : "";
    if (!name.starts_with(folder))
        return copyString(processName);

    name.remove_prefix(folder.size());
    // Takes off the 13 characters after the name: "/tmp/Foo-123456.dylib" gives "Foo". A name of
    // 13 characters or fewer becomes empty instead of being cut past its start.
    name.remove_suffix(std::min(name.size(), endingLength));
    return copyString(name == "QozComposition" ? "Qoz Composition" : name);
}

void QozApp_init()
{
    if (platform::hasApplication())
        return;
    bool isNew = false;
    QozApp_executeOnMainThread([&] { isNew = start(); });
    const auto addFiniCallback = platform::findSymbol<void(void (*)())>("qozAddCompositionFiniCallback");
    // Only the call that made the application registers the callback, so repeated calls do not
    // register it again.
    if (isNew && addFiniCallback)
        addFiniCallback(QozApp_fini);
}

void QozApp_fini()
{
    if (platform::hasApplication())
        QozApp_executeOnMainThread(QozApp_finiWindows);
}

void QozApp_finiWindows()
{
    // Empties the list before running it: a second call finds nothing to repeat, and work that
    // adds more work does not disturb the loop.
    for (const platform::Work &work : std::exchange(windowFinalizers(), {}))
        work();
    platform::restoreArrowCursor();
}

platform::MenuBar QozApp_setMenuItems(const platform::MenuBar &menus)
{
    const std::string name{processName};
    platform::MenuBar menuBar{{name, {{"About " + name, "", displayAboutPanel}, {}, {"Quit " + name, "Ctrl+Q", quit}}}};
    menuBar.insert(menuBar.end(), menus.begin(), menus.end());
    return platform::exchangeMainMenu(std::move(menuBar));
}

void QozApp_setMenu(platform::MenuBar menuBar)
{
    platform::exchangeMainMenu(std::move(menuBar));
}

void qoz::atWindowsFini(platform::Work work)
{
    windowFinalizers().push_back(std::move(work));
}
