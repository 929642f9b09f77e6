/*
 * Tests the text window by typing into it with real key events. Its three triggers put what they
 * are given into the one inbox `typed`, tagged by kind, so a test checks the order across
 * characters, words and lines as well as their content. The scrolling test looks at the screen
 * instead, and counts black pixels.
 */
#include "TestWindow.h"
#include "library/window/QozWindowText.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

Inbox<std::string> typed;

template <char kind>
void note(QozText text)
{
    // The parentheses matter: `kind + ':'` would add two numbers. As it stands, note<'W'> turns
    // "hi" into "W:hi".
    typed.add(kind + (':' + std::string{text}));
}

struct TextWindow : LeakChecked {
    TextWindow() { QozWindowText_enableTriggers(window, note<'L'>, note<'W'>, note<'c'>); }

    // Members outlive TearDown, so the window is let go here, before the base class has its turn.
    void TearDown() override
    {
        QozWindowText_close(window);
        window.reset();
        LeakChecked::TearDown();
    }

    Retained<QozWindowText> window{QozWindowText_make()};
    const DesktopWindow onDesktop = DesktopWindow::await(applicationName);
};

} // namespace

TEST_F(TextWindow, ReportsCharactersWordsAndLines)
{
    QozWindowText_appendLine(window, "Output");
    QozWindowText_appendLine(window, nullptr);
    onDesktop.type("hi  a\tb\n\n");
    // Nine characters, three words and one line make 13. A separator comes before the word it
    // ends, and neither the second space nor the second line break reports an empty word or line.
    EXPECT_THAT(typed.take(13), ElementsAre("c:h", "c:i", "c: ", "W:hi", "c: ", "c:a", "c:\t", "W:a", "c:b", "c:\n",
                                            "W:b", "L:hi  a\tb", "c:\n"));
}

TEST_F(TextWindow, OffersNoCloseButton)
{
    EXPECT_FALSE(onDesktop.asksForClose());
}

TEST_F(TextWindow, ACharacterArrivesWhole)
{
    // The keys are bound beforehand: xdotool's own bindings are gone again before a busy client reads them.
    run("xmodmap -e 'keycode 38 = U1F600' -e 'keycode 39 = dead_acute'");
    onDesktop.press("U1F600");
    EXPECT_THAT(typed.take(1), ElementsAre("c:😀"));
    onDesktop.press("dead_acute e");
    // take returns whatever has arrived, so the dead key must have reported nothing by itself.
    EXPECT_THAT(typed.take(1), ElementsAre("c:é"));
}

TEST_F(TextWindow, TakesTypingOnlyAtTheEnd)
{
    // Of all this, just a, b, c and Return may have an effect. The other keys try to delete,
    // insert, replace, cut, paste or undo, and "ab" has to survive them.
    onDesktop.press("a b BackSpace Left x Delete End ctrl+a y ctrl+x ctrl+c ctrl+End ctrl+v ctrl+z c Return");
    EXPECT_THAT(typed.take(6), ElementsAre("c:a", "c:b", "c:c", "c:\n", "W:abc", "L:abc"));
}

TEST_F(TextWindow, FollowsTheEndUnlessScrolledAway)
{
    // Full blocks show where the last line is.
    const auto inkOnScreen = [&] {
        Area text = onDesktop.area();
        text.width -= 30;
        return Screenshot{text}.count({0, 0, 0});
    };
    const auto append = [&](int emptyLines, const char *last) {
        for (int i = 0; i < emptyLines; ++i)
            QozWindowText_appendLine(window, "");
        QozWindowText_appendLine(window, last);
    };
    // The 200 empty lines push the blocks far below the first screenful, so they show only if the
    // view has followed.
    append(200, "████████████████████████████████");
    EXPECT_TRUE(eventually([&] { return inkOnScreen() > 2000; }));

    onDesktop.press("ctrl+Home");
    EXPECT_TRUE(eventually([&] { return inkOnScreen() < 2000; }));
    append(0, "████████████████████████████████");
    // Watches for the whole 300 ms, since a single look could come before a late scroll.
    EXPECT_FALSE(eventually([&] { return inkOnScreen() > 2000; }, 300ms));
}
