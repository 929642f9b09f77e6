/*
 * Checks the library's small value types and pure functions, without opening a window. For the
 * JSON types, expectForms reads a text, then compares what is written back and the summary with a
 * table, so the tables show which keys win, which are dropped and which defaults step in. The rest
 * covers ordering, null references, letterbox arithmetic, pixel format names, the application's
 * name and the credits.
 */
#include "harness/Harness.h"
#include "library/app/Credits.h"
#include "library/app/QozApp.h"
#include "library/window/Placement.h"
#include "library/window/QozCglPixelFormat.h"
#include "library/window/QozWindowProperty.h"
#include "library/window/QozWindowReference.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

extern "C" {
// Defined here for the library to read; the test of the application's name points it at one path
// after another.
const char *QozApp_dylibPath;
}

namespace {

using WindowValues = LeakChecked;

// A null `written` means that the value is written just as it was read.
struct Forms {
    const char *read, *written, *summary;
};

template <class Type>
void expectForms(std::initializer_list<Forms> cases)
{
    for (const auto &[read, written, summary] : cases) {
        const Retained value{Type::makeFromString(read)};
        EXPECT_EQ(takeString(Type::getString(value)), orElse(written, read)) << read;
        EXPECT_EQ(takeString(Type::getSummary(value)), summary) << read;
    }
}

} // namespace

TEST_F(WindowValues, Properties)
{
    // The title wins over a lone width. `left` by itself is a position with top 0, whereas `top`
    // by itself is no known property. aspectRatioReset counts by being there, so false is written
    // back as true.
    expectForms<QozWindowProperty_Type>({
        {R"({"width":1,"title":"A"})", R"({"title":"A"})", R"(Change Window Title: "A")"},
        {R"({"title":null})", nullptr, R"(Change Window Title: "")"},
        {R"({"fullScreen":true})", R"({"fullScreen":true,"screen":{"type":"active"}})",
         "Change to Fullscreen<br>The screen with the active window."},
        {R"({"fullScreen":false,"screen":{"type":"match-name","name":"x"}})", nullptr, "Change to Windowed"},
        {R"({"left":10})", R"({"left":10,"top":0,"unit":"points"})", "Change Window Position: (10, 0) Points"},
        {R"({"width":640,"height":480,"unit":"pixels"})", nullptr, "Change Window Size: 640x480 Pixels"},
        {R"({"aspectRatio":1.5})", nullptr, "Change Window Aspect Ratio: 1.5"},
        {R"({"aspectRatioReset":false})", R"({"aspectRatioReset":true})", "Reset Window Aspect Ratio"},
        {R"({"resizable":false})", nullptr, "Disable Window Resizing"},
        {R"({"cursor":"i-beam"})", nullptr, "Change mouse cursor to I-beam"},
        {R"({"top":1})", "{}", "(unknown window property)"},
        {"[1]", "{}", "(unknown window property)"},
    });
}

TEST_F(WindowValues, Screens)
{
    // An unknown type falls back to the active screen, and a key that the type doesn't use is
    // dropped, like the id of the primary one. With match-name, a missing name becomes empty text
    // while a null one stays null.
    expectForms<QozScreen_Type>({
        {R"({"type":"third"})", R"({"type":"active"})", "The screen with the active window."},
        {R"({"type":"primary","id":3})", R"({"type":"primary"})", "The primary screen (with the menu bar)."},
        {R"({"type":"secondary"})", nullptr, "A secondary screen."},
        {R"({"type":"match-id"})", R"({"type":"match-id","id":-1})", "Screen #-1"},
        {R"({"type":"match-name"})", R"({"type":"match-name","name":""})",
         R"(The first screen whose name contains "")"},
        {R"({"type":"match-name","name":null})", nullptr, R"(The first screen whose name contains "")"},
    });
}

TEST_F(WindowValues, DragEvents)
{
    // An empty list of URLs and a missing one share a summary but are written differently.
    expectForms<QozDragEvent_Type>({
        {R"({"position":{"x":0.5,"y":-1},"urls":[]})", nullptr, "0.5,-1<br>(empty list)"},
        {"{}", R"({"position":{"x":0,"y":0}})", "0,0<br>(empty list)"},
    });

    // Ordered by x, then y, then URLs: (0, 9) comes before (1, 0), and (1, 0) with "z" before (1,
    // 1) with "a".
    std::vector<Retained<QozDragEvent>> ascending;
    for (const char *text :
         {R"({"position":{"x":0,"y":9},"urls":["z"]})", R"({"position":{"x":1,"y":0},"urls":["z"]})",
          R"({"position":{"x":1,"y":1},"urls":["a"]})", R"({"position":{"x":1,"y":1},"urls":["b"]})"})
        ascending.emplace_back(QozDragEvent_makeFromString(text));
    for (const auto &a : ascending)
        for (const auto &b : ascending) {
            // The elements lie in one array, so their addresses give the expected order. On the
            // diagonal an event equals itself and is not less than itself.
            EXPECT_EQ(QozDragEvent_isLessThan(a, b), &a < &b);
            EXPECT_EQ(QozDragEvent_areEqual(a, b), &a == &b);
        }
}

TEST_F(WindowValues, AReferenceToAnythingButAWindowIsNull)
{
    const Retained text{QozText_make("no window")};
    // The address of a live object that is no window: pointing at readable memory must not be
    // enough.
    const std::string textAddress = format(R"({"pointer":%td})", reinterpret_cast<intptr_t>(text.get()));
    for (const char *json : {R"({"pointer":0})", "{}", R"({"pointer":-8})", textAddress.c_str()})
        expectForms<QozWindowReference_Type>({{json, R"({"pointer":0})", "(no window)"}});

    // They start at 1, so the zeros expected below must really have been written.
    uint64_t width = 1, height = 1;
    float scale = 1;
    QozWindowReference_getContentSize(nullptr, &width, &height, &scale);
    EXPECT_THAT(std::tuple(width, height, scale, QozWindowReference_getAspectRatio(nullptr)), FieldsAre(0, 0, 0, 0));
    EXPECT_FALSE(QozWindowReference_isFocused(nullptr));
}

TEST_F(WindowValues, LetterboxesRoundAsWholePixels)
{
    // The width is 1800 × 4 / 3 = 2400, which leaves (2880 - 2400) / 2 = 240 on either side.
    EXPECT_THAT(letterbox({2880, 1800}, {4, 3}), FieldsAre(240, 0, 2400, 1800));
    // The height is 2880 × 9 / 21 = 1234.3, rounded to 1234, which leaves (1800 - 1234) / 2 = 283
    // above and below.
    EXPECT_THAT(letterbox({2880, 1800}, {21, 9}), FieldsAre(0, 283, 2880, 1234));
}

TEST_F(WindowValues, PixelFormatDifferencesAreLoggedByName)
{
    const auto flat = platform::GlPixelFormat::choose(false), deep = platform::GlPixelFormat::choose(true);
    ASSERT_TRUE(flat && deep);
    EXPECT_THAT(logOf([&] { QozCglPixelFormat_logDiff(&*flat, &*flat); }), HasSubstr("\t(none)"));
    // The second depth is left open, as it depends on the format that was chosen.
    EXPECT_THAT(logOf([&] { QozCglPixelFormat_logDiff(&*flat, &*deep); }),
                AllOf(HasSubstr("\t              kCGLPFADepthSize: 0 vs "), Not(HasSubstr("(none)"))));
    EXPECT_EQ(takeString(QozCglPixelFormat_getAttributeText(128)), "kCGLPFAVirtualScreenCount");
    EXPECT_EQ(takeString(QozCglPixelFormat_getAttributeText(2)), "unknown (2)");
}

TEST(Application, TakesItsNameFromAHostsLibrary)
{
    // Under /tmp the name is what stands before "-abcdef.dylib", with a space put between joined
    // words. No path, or one elsewhere, gives the default, and "short", which lacks such an
    // ending, gives an empty name.
    const std::pair<const char *, const char *> cases[] = {{nullptr, "- 2 Rilk 1"},
                                                           {"/opt/Ring-abcdef.dylib", "- 2 Rilk 1"},
                                                           {"/tmp/Ring-abcdef.dylib", "Ring"},
                                                           {"/tmp/QozComposition-abcdef.dylib", "Qoz Composition"},
                                                           {"/tmp/short", ""}};
    for (const auto &[path, name] : cases) {
        QozApp_dylibPath = path;
        EXPECT_EQ(takeString(QozApp_getName()), name);
    }
}

TEST(Application, CreditsShowLicencesAsPlainText)
{
    // The heading loses its ".txt". Ampersands are escaped too, so a licence that contains "&lt;"
    // shows those four characters and not a "<".
    EXPECT_THAT(licenseString({{"A&B.txt", "<a@b> &lt;"}, {"x", ""}}),
                EndsWith("</p><h2>A&amp;B</h2><pre>&lt;a@b&gt; &amp;lt;</pre><br><h2></h2><pre></pre><br>"));
    EXPECT_THAT(licenseString({}), EndsWith("<p>(No license information found.)</p>"));
}
