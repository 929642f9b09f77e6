/*
 * Checks how integers wrap into a range and how random ones are drawn, with and without a saved
 * state. Bounds may come in either order, and ranges may be wider than 32 bits or span all 64.
 */
#include "harness/Harness.h"
#include "type/QozInteger.h"

TEST(Integer, WrapsAlsoAtTheExtremes)
{
    // Both bounds belong to the range, so 0 to 9 has ten values and -1 becomes 9. INT64_MIN ends
    // in the digit 8, which leaves 2 after wrapping. The last range has 2^64 values, a count that
    // doesn't fit into 64 bits.
    const struct {
        QozInteger value, minimum, maximum, expected;
    } cases[] = {
        {-1, 0, 9, 9},
        {-10, 0, 9, 0},
        {23, 9, 0, 3},
        {INT64_MIN, 0, 9, 2},
        {INT64_MAX, INT64_MIN, -1, -1},
        {5, INT64_MIN, INT64_MAX, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QozInteger_wrap(c.value, c.minimum, c.maximum), c.expected) << c.value;
}

TEST(Integer, RandomDrawsCoverWideRanges)
{
    constexpr QozInteger wide = QozInteger{1} << 40;
    unsigned short state[3];
    QozInteger_setRandomState(state, 42);
    std::vector<QozInteger> free, seeded;
    for (int i = 0; i < 200; ++i) {
        free.push_back(QozInteger_random(wide, 0));
        seeded.push_back(QozInteger_randomWithState(state, wide, 0));
    }
    // A source of just 32 random bits could never pass half of 2^40. With 200 even draws, all of
    // them staying in the lower half is practically impossible.
    for (const auto &draws : {free, seeded}) {
        EXPECT_GE(std::ranges::min(draws), 0);
        EXPECT_THAT(std::ranges::max(draws), testing::AllOf(testing::Gt(wide / 2), testing::Le(wide)));
    }
}

TEST(Integer, DrawsTheKnownSequencesFromASeed)
{
    const auto draws = [](QozInteger minimum, QozInteger maximum, int count) {
        // Each call starts from a fresh state, so the sequences don't depend on the order of the
        // checks.
        unsigned short state[3];
        QozInteger_setRandomState(state, 42);
        std::vector<QozInteger> drawn;
        drawn.reserve(count);
        for (int i = 0; i < count; ++i)
            drawn.push_back(QozInteger_randomWithState(state, minimum, maximum));
        return drawn;
    };
    // Saved states and shuffles depend on these.
    EXPECT_THAT(draws(3, -3, 12), testing::ElementsAre(-1, -2, 1, 0, -3, -3, 0, 2, 0, -2, 1, 0));
    EXPECT_THAT(draws(0, INT32_MAX, 3), testing::ElementsAre(16159453, 1770001318, 1015914512));
    EXPECT_THAT(draws(5, 5, 2), testing::ElementsAre(5, 5));
}
