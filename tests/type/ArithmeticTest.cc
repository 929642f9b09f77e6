// What reals, curves, colours, fonts and audio buffers compute.

#include "Texts.h"
#include "harness/Harness.h"
#include "type/QozAudioSamples.h"
#include "type/QozCurve.h"
#include "type/QozFont.h"
#include "type/QozModifierKey.h"

using namespace qoz;

TEST(Real, WrapsAndAverages)
{
    EXPECT_EQ(QozReal_wrap(1.25, 0, 1), 0.25);
    EXPECT_EQ(QozReal_wrap(-0.25, 0, 1), 0.75);
    // The upper bound belongs to the range and isn't wrapped to 0.
    EXPECT_EQ(QozReal_wrap(1, 0, 1), 1);
    EXPECT_EQ(QozReal_average(Retained{makeList<QozReal_Type>({1, 2, 6})}), 3);
    EXPECT_EQ(QozReal_average(nullptr), 0);
}

TEST(Real, SeededDrawsFollowTheGeneratorComponentByComponent)
{
    // The seed is split into 16-bit words, lowest first: 0x1'0002'0003 gives 3, 2, 1.
    unsigned short state[3], reference[3] = {3, 2, 1};
    QozInteger_setRandomState(state, 0x1'0002'0003);
    const auto draw = [&] {
        long value;
        // `jrand48` also yields negative numbers, which are skipped. The rest, divided by 2^31 -
        // 1, fall between 0 and 1.
        while ((value = jrand48(reference)) < 0) {
        }
        return value / 2147483647.;
    };
    for (int i = 0; i < 20; ++i) {
        // The reference is drawn for x and then for y, so the function must use its state in that
        // order. The y range runs downwards from 10 to 8, hence 10 - 2 * draw.
        const QozPoint2d point = QozPoint2d_randomWithState(state, {0, 10}, {1, 8});
        EXPECT_FLOAT_EQ(point.x, draw());
        EXPECT_FLOAT_EQ(point.y, 10 - 2 * draw());
    }
}

TEST(Curve, LoopsEasesAndShapes)
{
    // `passes` is time divided by duration. Without a loop it is held between 0 and 1, and NaN
    // counts as 0. Circular at 0.6 gives 1 - sqrt(1 - 0.36) = 0.2, and cubic easing out at 0.5
    // gives 1 - 0.5^3 = 0.875. Quadratic at 0.25 gives 0.5^2 / 2 = 0.125 for in-out, but (1 -
    // 0.5^2) / 2 = 0.375 for the middle easing.
    const struct {
        double passes, expected;
        QozLoopType loop = QozLoopType_None;
        QozCurve curve = QozCurve_Linear;
        QozCurveEasing easing = QozCurveEasing_In;
    } cases[] = {
        {0.25, 0.25},
        {1.5, 1},
        {-1, 0},
        {NAN, 0},
        {1.25, 0.25, QozLoopType_Loop},
        {-0.25, 0.75, QozLoopType_Loop},
        {1.25, 0.75, QozLoopType_Mirror},
        {-0.25, 0.25, QozLoopType_Mirror},
        {0, 0x1p-10, QozLoopType_None, QozCurve_Exponential},
        {0.6, 0.2, QozLoopType_None, QozCurve_Circular},
        {0.5, 0.875, QozLoopType_None, QozCurve_Cubic, QozCurveEasing_Out},
        {0.25, 0.125, QozLoopType_None, QozCurve_Quadratic, QozCurveEasing_InOut},
        {0.75, 0.875, QozLoopType_None, QozCurve_Quadratic, QozCurveEasing_InOut},
        {0.25, 0.375, QozLoopType_None, QozCurve_Quadratic, QozCurveEasing_Middle},
        {0.75, 0.625, QozLoopType_None, QozCurve_Quadratic, QozCurveEasing_Middle},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        // With a duration of 2 the time is twice `passes`, and the range from 10 to 20 turns an
        // expected 0.25 into 12.5.
        EXPECT_NEAR(QozReal_curve(2 * c.passes, 10, 20, 2, c.curve, c.easing, c.loop), 10 + 10 * c.expected, 1e-12);
        EXPECT_FLOAT_EQ(QozPoint3d_curve(c.passes, {}, {1, 2, 3}, 1, c.curve, c.easing, c.loop).z, 3 * c.expected);
    }
}

TEST(Color, ConvertsToOtherModelsAndBack)
{
    // For the first colour the hue is (0 - 0.5) / 6 = -1/12, which wraps to 11/12. For the third,
    // key is 1 - 0.9 = 0.1 and cyan is (1 - 0.7 - 0.1) / 0.9 = 2/9. Black would divide by 1 - key
    // = 0, and its inks are expected to be 0.
    const struct {
        QozColor color;
        std::array<double, 3> hsl;
        std::array<double, 4> cmyk;
    } cases[] = {
        {{1, 0, 0.5f, 1}, {11. / 12, 1, 0.5}, {0, 1, 0.5, 0}},
        {{0.25f, 0.5f, 0, 0.5f}, {0.25, 1, 0.25}, {0.5, 0, 1, 0.5}},
        {{0.7f, 0.7f, 0.9f, 1}, {2. / 3, 0.5, 0.8}, {2. / 9, 2. / 9, 0, 0.1}},
        {{0, 0, 0, 1}, {0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        double h, s, l, cyan, magenta, yellow, key, alpha;
        QozColor_getHSLA(c.color, &h, &s, &l, &alpha);
        EXPECT_THAT((std::array{h, s, l}), testing::Pointwise(testing::DoubleNear(1e-6), c.hsl));
        // Two whole turns are added to the hue and must make no difference.
        EXPECT_TRUE(QozColor_areEqual(QozColor_makeWithHSLA(h + 2, s, l, alpha), c.color));
        QozColor_getCMYKA(c.color, &cyan, &magenta, &yellow, &key, &alpha);
        EXPECT_THAT((std::array{cyan, magenta, yellow, key}), testing::Pointwise(testing::DoubleNear(1e-6), c.cmyk));
        EXPECT_TRUE(QozColor_areEqual(QozColor_makeWithCMYKA(cyan, magenta, yellow, key, alpha), c.color));
    }
    // 2 is held to ff, 0.5 * 255 = 127.5 is cut to 7f, and NaN becomes 00.
    EXPECT_EQ(test::take(QozColor_getHex({2, 0.5f, NAN, 1}, true)), "#ff7f00ff");
}

TEST(Color, IsAveragedByOpacity)
{
    // Opacity is the weight: red 0.75 and green 0.25 out of a total of 1, while the clear blue
    // adds nothing. The opacity itself is the plain mean, 1 / 4 = 0.25.
    const Retained colors{makeList<QozColor_Type>({{1, 0, 0, 0.75f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0}, {}})};
    EXPECT_TRUE(QozColor_areEqual(QozColor_average(colors), {0.75f, 0.25f, 0, 0.25f}));
    EXPECT_TRUE(QozColor_areEqual(QozColor_average(nullptr), {}));
}

TEST(Font, IsOrderedFieldByField)
{
    // Neighbours pit an earlier field against a later one. A null name comes before an empty one
    // despite its 99 points, underline outweighs colour, colour outweighs alignment, and character
    // spacing outweighs line spacing.
    const QozFont ascending[] = {
        {.fontName = nullptr, .pointSize = 99},
        {.fontName = "", .pointSize = 1, .underline = true},
        {.fontName = "", .pointSize = 2, .color = {1}},
        {.fontName = "", .pointSize = 2, .underline = true, .alignment = QozHorizontalAlignment_Right},
        {.fontName = "", .pointSize = 2, .underline = true, .color = {0, 1}, .characterSpacing = 1},
        {.fontName = "a", .lineSpacing = 2},
        {.fontName = "a", .characterSpacing = 1},
        {.fontName = "a", .characterSpacing = 1, .lineSpacing = 1},
    };
    for (const QozFont &a : ascending)
        for (const QozFont &b : ascending) {
            // Both refer to elements of the array, so their positions give the expected answer for
            // every pair, including a font with itself.
            EXPECT_EQ(QozFont_isLessThan(a, b), &a < &b);
            EXPECT_EQ(QozFont_areEqual(a, b), &a == &b);
        }
}

TEST(ModifierKey, MatchesWhateverElseIsHeld)
{
    const auto matches = [](uint64_t flags) {
        std::string keys;
        for (QozModifierKey key = QozModifierKey_Any; key <= 6; key = QozModifierKey{key + 1})
            keys +=
                QozModifierKey_doMacEventFlagsMatch(flags, key) ? takeString(QozModifierKey_getSummary(key)) + ' ' : "";
        return keys;
    };
    EXPECT_EQ(matches(0x120000), "Any Command Shift ");
    EXPECT_EQ(matches(0xc0000), "Any Option Control ");
    // A flag is set here, but it belongs to none of the keys listed, so it counts as none.
    EXPECT_EQ(matches(0x10000), "Any None ");
}

TEST(AudioSamples, AreEmptyUnlessOneCanBeHeard)
{
    // The first is too quiet and NaN isn't heard; the third reaches the threshold by its
    // magnitude. A count of 2 must leave it out.
    double samples[] = {0.00009, NAN, -0.0001};
    EXPECT_TRUE(QozAudioSamples_isEmpty({2, samples}));
    EXPECT_FALSE(QozAudioSamples_isEmpty({3, samples}));
    // Captures what the failed allocations log, without checking it. Neither a negative count nor
    // one whose size in bytes overflows may yield a populated buffer.
    test::logOf([] {
        for (QozInteger count : {QozInteger{-1}, INT64_MAX})
            EXPECT_FALSE(QozAudioSamples_isPopulated(QozAudioSamples_alloc(count)));
    });
}
