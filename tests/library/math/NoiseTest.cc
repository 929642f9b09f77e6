/*
 * Pins the gradient noise functions to fixed numbers and checks how they behave at the edges of
 * their range. `allNoiseAt` evaluates one position with eight functions, each using as many of its
 * coordinates as it has dimensions. The remaining test covers the variants that return vectors.
 */
#include "harness/Harness.h"
#include "library/math/QozGradientNoise.h"

namespace {

/// Perlin noise in one to four dimensions, then simplex noise.
std::array<double, 8> allNoiseAt(QozPoint4d position)
{
    const auto [x, y, z, w] = position;
    return {
        QozGradientNoise_perlin_QozReal_QozReal(x),
        QozGradientNoise_perlin_QozPoint2d_QozReal({x, y}),
        QozGradientNoise_perlin_QozPoint3d_QozReal({x, y, z}),
        QozGradientNoise_perlin_QozPoint4d_QozReal(position),
        QozGradientNoise_simplex_QozReal_QozReal(x),
        QozGradientNoise_simplex_QozPoint2d_QozReal({x, y}),
        QozGradientNoise_simplex_QozPoint3d_QozReal({x, y, z}),
        QozGradientNoise_simplex_QozPoint4d_QozReal(position),
    };
}

} // namespace

// Compositions depend on the very values. These were worked out separately, corner by corner.
TEST(Noise, HasItsKnownValues)
{
    // The positions include negative ones and ones beyond 255 either way, so the choice of the
    // lattice cell is tested as well as the blending inside it.
    const std::pair<QozPoint4d, std::array<double, 8>> cases[] = {
        {{0.3f, 1.7f, 2.4f, 3.9f},
         {-0.102774, 0.251076, -0.037199, -0.035623, 0.631385, 0.425231, 0.836602, -0.069880}},
        {{-0.25f, -300.6f, 17.1f, -5.45f},
         {-0.034424, -0.022350, 0.176852, -0.088130, -0.555989, 0.113341, 0.000131, 0.022162}},
        {{255.55f, 0.8f, -1.35f, 9.2f},
         {0.090324, -0.296112, -0.110666, 0.311533, -0.318109, 0.190256, 0.398558, -0.322455}},
        {{0.4f, 0.4f, 0.4f, 0.4f},
         {-0.244416, -0.107904, -0.088962, -0.226856, 0.589547, -0.874009, 0.680893, 0.155606}},
    };
    for (const auto &[position, expected] : cases)
        EXPECT_THAT(allNoiseAt(position), testing::Pointwise(testing::DoubleNear(2e-6), expected));
}

TEST(Noise, VectorsAreSampledAtShiftedOrMirroredPositions)
{
    const auto line = QozGradientNoise_simplex_QozReal_QozReal;
    const auto plane = QozGradientNoise_perlin_QozPoint2d_QozReal;
    EXPECT_TRUE(
        QozPoint2d_areEqual(QozGradientNoise_simplex_QozReal_QozPoint2d(0.3), QozPoint2d_make(line(0.3), line(1.3))));
    // Four components are samples one step apart, starting one step before the position: .3 - 1 =
    // -.7.
    EXPECT_TRUE(QozPoint4d_areEqual(QozGradientNoise_simplex_QozReal_QozPoint4d(0.3),
                                    QozPoint4d_make(line(-0.7), line(0.3), line(1.3), line(2.3))));
    // The second component is the noise at the position with both signs flipped.
    EXPECT_TRUE(QozPoint2d_areEqual(QozGradientNoise_perlin_QozPoint2d_QozPoint2d({0.3f, 2.6f}),
                                    QozPoint2d_make(plane({0.3f, 2.6f}), plane({-0.3f, -2.6f}))));
    // Adding 1 to a float rounds differently from writing 1.3f, so this one is compared with a
    // tolerance.
    EXPECT_NEAR(QozGradientNoise_perlin_QozPoint2d_QozPoint3d({0.3f, 2.6f}).z, plane({1.3f, 3.6f}), 1e-5);
}

TEST(Noise, TakesAnyPosition)
{
    // These are too large for a 32-bit integer, and 1e30 and 1e19 for a signed 64-bit one, so a
    // plain conversion to a cell number would be undefined. The tolerance also rules out NaN.
    EXPECT_THAT(allNoiseAt({1e30f, -3e9f, 1e19f, 0.5f}), testing::Each(testing::DoubleNear(0, 1.5)));
    // Each of the functions reads x, so a position that isn't finite must show in all eight
    // results.
    for (float wild : {NAN, INFINITY})
        EXPECT_THAT(allNoiseAt({wild, wild, 0, 0}), testing::Each(testing::IsNan()));
}
