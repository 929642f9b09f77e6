/*
 * Renders short texts and judges the pictures by where their opaque pixels lie, how large they are
 * and which font they must have come from. The fixture holds the font that `draw` uses, and tests
 * change its fields between calls. `inkOf` boils a picture down to the extent and number of its
 * inked pixels. Row 0 is the bottom of a picture, so the first line of text is in the upper half.
 */
#include "library/graphics/QozImageText.h"
#include "pixels/Pixels.h"

#include <thread>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

struct TextImage : LeakChecked {
    QozFont font{nullptr, 40, false, {1, 0, 0, 1}, QozHorizontalAlignment_Left, 1, 1};
    Retained<QozText> name;

    TextImage() { setName("DejaVu Sans"); }
    // The font gets a plain pointer, while `name` holds the reference that keeps the text alive.
    void setName(const char *text) { font.fontName = name = Retained{QozText_make(text)}; }
    Pixels draw(const char *text, float scale = 1) const { return Pixels{QozImage_makeText(text, font, scale)}; }

    void TearDown() override
    {
        // Cached images and the name have to be released before the base class looks for leaks.
        QozImageTextCache_fini();
        name.reset();
        LeakChecked::TearDown();
    }
};

// The starting values let the first inked pixel set both edges. Without ink, `right` stays below
// `left` and `count` is 0.
struct Ink {
    int left = INT_MAX, right = -1, count = 0;
};

/// In the rows from `bottom` up to `top`, given as shares of the height.
Ink inkOf(const Pixels &pixels, double bottom = 0, double top = 1)
{
    Ink ink;
    // With an odd height the middle row counts in both halves: of 49 rows, the lower half ends
    // with row 24 and the upper begins with it.
    for (int y = static_cast<int>(bottom * pixels.height); y < top * pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.at(x, y).a > 127)
                ink = {std::min(ink.left, x), std::max(ink.right, x), ink.count + 1};
    return ink;
}

} // namespace

TEST_F(TextImage, IsUprightInItsColourWithTheFirstLineOnTop)
{
    const Pixels letter = draw("T");
    // The bar of the T is wide and its stem narrow, so a picture upside down would fail both
    // checks.
    EXPECT_GT(inkOf(letter, .5, 1).right - inkOf(letter, .5, 1).left, 20);
    EXPECT_LT(inkOf(letter, 0, .5).right - inkOf(letter, 0, .5).left, 6);
    EXPECT_THAT(letter.all, Contains(red));

    for (auto [alignment, share] : {std::pair{QozHorizontalAlignment_Left, 0.},
                                    {QozHorizontalAlignment_Center, .5},
                                    {QozHorizontalAlignment_Right, 1.}}) {
        font.alignment = alignment;
        const Pixels pixels = draw("H\nHHHH");
        const Ink first = inkOf(pixels, .5, 1), second = inkOf(pixels, 0, .5);
        EXPECT_NEAR(second.count, 4 * first.count, first.count);
        // The shorter line is moved by its share of the width left over: none, half or all of it.
        EXPECT_NEAR(first.left - second.left, share * ((second.right - second.left) - (first.right - first.left)), 1.5);
    }
}

TEST_F(TextImage, SizeFollowsLinesSpacingsAndScale)
{
    // This font's lines are 1.164 of its size high, and its H 0.752 of it wide.
    const struct {
        const char *text;
        QozReal characterSpacing, lineSpacing;
        float scale;
        int width, height;
    } cases[] = {
        {"HH", 1, 1, 1, 63, 49},   {"HH", 1, 1, 2, 123, 96},   {"HH", 1.5, 1, 1, 83, 49},
        {"HH\n", 1, 1, 1, 63, 96}, {"H\nH", 1, 2, 1, 33, 142}, {"ĤĦ", 1, 1, 1, 69, 49},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        font.characterSpacing = c.characterSpacing;
        font.lineSpacing = c.lineSpacing;
        const Pixels pixels = draw(c.text, c.scale);
        EXPECT_EQ(std::pair(pixels.width, pixels.height), std::pair(c.width, c.height));
        // The rectangle is measured without the scale. Doubling it doubles its rounding as well, 2
        // * 63 = 126 against 123, hence the tolerance.
        EXPECT_NEAR(QozImage_getTextRectangle(c.text, font).size.x * c.scale, c.width, c.scale > 1 ? 4 : 0);
    }
}

TEST_F(TextImage, FontsAreFoundByEitherNameOrFallBack)
{
    const int regular = inkOf(draw("mm")).count;
    font.underline = true;
    EXPECT_GT(inkOf(draw("mm")).count, regular + 60);
    font.underline = false;
    // This is the PostScript name, where the fixture used the family name.
    setName("DejaVuSans-Bold");
    EXPECT_GT(inkOf(draw("mm")).count, regular * 1.4);
    setName("No Such Font");
    const Pixels fallback = draw("mm");
    EXPECT_GT(inkOf(fallback).count, 0);
    // No name at all must lead to the same font as an unknown one.
    font.fontName = nullptr;
    EXPECT_EQ(draw("mm").all, fallback.all);
}

TEST_F(TextImage, ImpossibleTextsGiveNull)
{
    const std::string wide(2000, 'W'), endless(5'000'000, 'W');
    logOf([&] {
        // Nothing to draw, invalid UTF-8, and two texts too wide for an image.
        for (const char *text : {"", "a\xff", wide.c_str(), endless.c_str()})
            EXPECT_EQ(QozImage_makeText(text, font, 1), nullptr);
        for (QozReal QozFont::*field : {&QozFont::pointSize, &QozFont::characterSpacing, &QozFont::lineSpacing})
            for (QozReal value : {1e30, -1e30, std::nan("")}) {
                // Works on a copy, so just one field is wild at a time. The text has two lines so
                // that line spacing matters.
                QozFont wild = font;
                wild.*field = value;
                EXPECT_EQ(QozImage_makeText("a\nb", wild, 1), nullptr) << value;
            }
    });
}

TEST_F(TextImage, TheCacheKeepsOneImageUntilItIsNoLongerAskedFor)
{
    const size_t liveBefore = QozHeap_getLiveCount();
    const auto ask = [&] { return QozImage_makeText("cached", font, 1); };
    QozImageTextCache_fini();
    {
        // The threads are joined at the end of this block, so the four requests overlap but are
        // over before the checks below.
        std::vector<std::jthread> threads;
        threads.reserve(4);
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] { EXPECT_NE(ask(), nullptr); });
    }
    EXPECT_TRUE(eventually([&] { return ask() == ask(); }));
    // This must not call `ask`, since a new request would keep the image in use.
    EXPECT_TRUE(eventually([&] { return QozHeap_getLiveCount() == liveBefore; }));
}
