/*
 * Feeds formula texts to the point generators and compares the resulting lists with expected
 * coordinates. Most checks go through describe(), which turns a list into one line of text, so
 * that order, count and values are compared together. Failures are judged by the log as well as by
 * the points returned.
 */
#include "harness/Harness.h"
#include "library/math/QozPointsParametric.h"

#include <numbers>
#include <thread>

using namespace qoz;
using testing::HasSubstr;

namespace {

using Parametric = test::LeakChecked;

/// "x, y, z; x, y, z; "
std::string describe(QozList_QozPoint3d list)
{
    const Retained points{list};
    std::string text;
    for (QozPoint3d point : items(list))
        text += takeString(QozPoint3d_getSummary(point)) + "; ";
    return text;
}

} // namespace

TEST_F(Parametric, LaysOutACircle)
{
    // Both ends are included, so 16 points make 15 steps of -360 / 15 = -24 degrees.
    const Retained points{QozPointsParametric1d_generate("sin(u)", "cos(u)", "0", 16, 0, 0, -360)};
    ASSERT_EQ(items(points.get()).size(), 16u);
    for (int i = 0; QozPoint3d point : items(points.get())) {
        const double angle = -24 * i++ * std::numbers::pi / 180;
        EXPECT_TRUE(QozPoint3d_areEqual(point, QozPoint3d_make(std::sin(angle), std::cos(angle), 0))) << i;
    }
}

TEST_F(Parametric, StepsRowByRowOrStaysMidway)
{
    // Two rows of three: u runs fastest, and v moves on after each full row.
    EXPECT_EQ(describe(QozPointsParametric2d_generate("u", "v", "time", 2, 3, 7, 0, 1, 10, 20)),
              "0, 10, 7; 0.5, 10, 7; 1, 10, 7; 0, 20, 7; 0.5, 20, 7; 1, 20, 7; ");
    // A single step has no range to divide, so it lands midway: (10 + 20) / 2 = 15.
    EXPECT_EQ(describe(QozPointsParametric2d_generate("u", "v", "time", 1, 1, 8, 0, 1, 10, 20)), "0.5, 15, 8; ");
    EXPECT_EQ(describe(QozPointsParametric1d_generate("u", "0", "0", 0, 0, 0, 1)), "");
    EXPECT_EQ(describe(QozPointsParametric1d_generate("u", nullptr, "0", 2, 0, 0, 1)), "");
}

TEST_F(Parametric, LogsWhatItCannotDo)
{
    // Makes v known just before the one-dimensional calls, which must still reject it.
    discard(QozPointsParametric2d_generate("1", "1", "v", 1, 1, 0, 0, 0, 0, 0));
    for (QozText z : {"v", "time = 1", ""}) {
        const std::string log = test::logOf([&] {
            // One bad formula zeroes the whole point, though x and y are valid.
            EXPECT_EQ(describe(QozPointsParametric1d_generate("1", "1", z, 2, 0, 0, 1)), "0, 0, 0; 0, 0, 0; ");
        });
        EXPECT_THAT(log, HasSubstr("Error: "));
        // Two points are made but the error is logged once.
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    // The product is 2 to the power of 64, which wraps to 0 in 64 bits and would pass for an empty
    // request.
    constexpr QozInteger huge = QozInteger{1} << 32;
    const std::string log = test::logOf(
        [] { EXPECT_EQ(describe(QozPointsParametric2d_generate("u", "v", "0", huge, huge, 0, 0, 1, 0, 1)), ""); });
    EXPECT_THAT(log, HasSubstr("Couldn't allocate"));
}

TEST_F(Parametric, KeepsThreadsAndFormulasApart)
{
    std::vector<std::jthread> threads;
    threads.reserve(4);
    for (int time = 0; time < 4; ++time)
        threads.emplace_back([time] {
            // The formula for z changes every five rounds while time differs by thread, so round 7
            // of thread 2 must give "7, 2, 1; ".
            for (int i = 0; i < 100; ++i) {
                const std::string z = std::to_string(i / 5);
                EXPECT_EQ(describe(QozPointsParametric1d_generate("u", "time", z.c_str(), 1, time, i, i)),
                          format("%d, %d, %d; ", i, time, i / 5));
            }
        });
}
