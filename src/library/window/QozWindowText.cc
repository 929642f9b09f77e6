/*
 * Shows a text window and reports what is typed in it as characters, words and lines. The exported
 * functions pass their work to the main thread, where the window is created, changed and deleted;
 * there the window turns each typed character into calls of the triggers, if they are enabled.
 * While it's the main window, it also puts its own Edit menu in place of the application's.
 */
#include "library/window/QozWindowText.h"

#include "library/app/QozApp.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextWindow.h"
#include "platform/unicode/Unicode.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozWindowTextInternal, R"({
    "title" : "QozWindowTextInternal", "dependencies" : [ "AppKit.framework", "QozApp", "QozWindow" ] })");

namespace {

// The order matters: `lineBreaks` is the part before the tab, here the first seven characters. A
// new line break belongs before the tab, a new blank after it.
constexpr std::u16string_view blanksAndLineBreaks = u"\n\v\f\r\x85\u2028\u2029"
                                                    u"\t \u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007"
                                                    u"\u2008\u2009\u200a\u202f\u205f\u3000";
constexpr std::u16string_view lineBreaks = blanksAndLineBreaks.substr(0, blanksAndLineBreaks.find('\t'));

void fire(QozTextTrigger trigger, std::u16string_view text)
{
    if (!text.empty())
        trigger(Retained{QozText_makeFromCFString(text)});
}

} // namespace

class QozWindowTextInternal final : public platform::TextWindow {
public:
    struct Triggers {
        QozTextTrigger typedLine, typedWord, typedCharacter;
    };

    QozWindowTextInternal()
    {
        setTitle(takeString(QozApp_getName()));
        // Puts the window at the bottom of the first screen: if that ends at 1080, the top is at
        // 480.
        constexpr platform::Size size{400, 600};
        const platform::Rect whole{{0, platform::screens().front().frame.bottom() - size.height}, size};
        show(whole);
        // The size of the borders is known only now.
        setContentRect(contentRectForFrame(whole));
    }

    ~QozWindowTextInternal() override { close(); }

    std::optional<Triggers> triggers;

private:
    void didType(std::u16string_view character, std::u16string_view line) override
    {
        if (!triggers)
            return;
        // A copy, so that a trigger may disable the triggers without pulling them away from the
        // calls still to come.
        const auto [typedLine, typedWord, typedCharacter] = *triggers;
        fire(typedCharacter, character);
        for (auto [trigger, ends] : {std::pair{typedWord, blanksAndLineBreaks}, {typedLine, lineBreaks}})
            if (ends.find(character) != ends.npos)
                fire(trigger, line.substr(line.find_last_of(ends) + 1));
    }

    void didBecomeMain() override
    {
        // The actions hold a bare `this`, so they may be called only while the window exists.
        const platform::MenuItem copy{.title = "Copy",
                                      .shortcut = "Ctrl+C",
                                      .action = [this] { copySelection(); },
                                      .isEnabled = [this] { return hasSelection(); }};
        _oldMenu = QozApp_setMenuItems({{"Edit", {copy, {"Select All", "Ctrl+A", [this] { selectAll(); }}}}});
    }

    void didResignMain() override { QozApp_setMenu(std::exchange(_oldMenu, {})); }

    platform::MenuBar _oldMenu;
};

QozWindowText QozWindowText_make()
{
    QozApp_init();
    if (!platform::hasApplication())
        return nullptr;
    QozWindowText window = nullptr;
    // The local is captured by reference, which works because the call waits.
    QozApp_executeOnMainThread([&] { window = new QozWindowTextInternal; });
    return registered(window, "window", QozWindowText_destroy);
}

void QozWindowText_enableTriggers(QozWindowText window, QozTextTrigger typedLine, QozTextTrigger typedWord,
                                  QozTextTrigger typedCharacter)
{
    QozApp_executeOnMainThread([&] { window->triggers = {typedLine, typedWord, typedCharacter}; });
}

void QozWindowText_disableTriggers(QozWindowText window)
{
    QozApp_executeOnMainThread([&] { window->triggers.reset(); });
}

void QozWindowText_appendLine(QozWindowText window, const char *text)
{
    // The job runs after this function has returned, so it owns a copy of the text and retains the
    // window.
    if (const auto line = text ? platform::toUtf16(text) : std::nullopt)
        platform::postToMainThread([held = Retained{window}, whole = *line + u'\n'] { held->append(whole); });
}

void QozWindowText_close(QozWindowText window)
{
    QozApp_executeOnMainThread([&] { window->close(); });
}

void QozWindowText_destroy(void *window)
{
    QozApp_executeOnMainThread([&] { delete static_cast<QozWindowText>(window); });
}
