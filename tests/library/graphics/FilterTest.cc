/*
 * Runs the blur, resize and colour-mapping filters on tiny images and compares the pixels that
 * come out. Images are built from lists of pixels, row by row, and Pixels reads a result back for
 * comparison. In some cases with nothing to do, such as a negative blur radius, the filter hands
 * back the very image it was given.
 */
#include "library/graphics/QozImageBlur.h"
#include "library/graphics/QozImageMapColors.h"
#include "library/graphics/QozImageResize.h"
#include "pixels/Pixels.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

using Filter = LeakChecked;

} // namespace

TEST_F(Filter, BlursADotEvenlyInEveryDirection)
{
    std::vector pixels(size_t{15} * 15, transparent);
    pixels[7 * 15 + 7] = white;
    const Retained dot = makeImage(15, pixels);
    const Pixels once{QozImage_blur(dot, .5)};
    // Weights by distance from the centre along one axis. Their product gives the pixel: 255 *
    // 0.227 * 0.227 is about 13 at the dot, and 255 * 0.1946 * 0.227 is about 11 beside it.
    const double weights[] = {.227, .1946, .1216, .054, .0162, 0};
    for (int y = -5; y <= 5; ++y)
        for (int x = -5; x <= 5; ++x)
            EXPECT_NEAR(once.at(7 + x, 7 + y).a, 255 * weights[abs(x)] * weights[abs(y)], 1.5) << x << ", " << y;

    EXPECT_EQ(Pixels{QozImage_blur(dot, 1)}.all, once.all);
    EXPECT_LT(Pixels{QozImage_blur(dot, 1.5)}.at(7, 7).a, once.at(7, 7).a - 3);
    for (QozReal radius : {.00009, -1., std::nan("")})
        EXPECT_EQ(QozImage_blur(dot, radius), dot.get());
}

TEST_F(Filter, ExpandedBoundsFillWithTheFadingEdge)
{
    const Retained blur{QozImageBlur_make()};
    const Retained square = makeImage(20, std::vector(size_t{20} * 20, red));
    const Pixels pixels{QozImageBlur_blur(blur, square, 2.3, true)};
    // The radius 2.3 is rounded up to 3 pixels on each side: 20 + 2 * 3 = 26. The square thus
    // starts at 3, and column 1 lies in the fading edge.
    EXPECT_EQ(std::pair(pixels.width, pixels.height), std::pair(26, 26));
    EXPECT_THAT(pixels.at(13, 13), Near(red));
    EXPECT_THAT(pixels.at(1, 13).a, AllOf(Gt(20), Lt(100)));
    EXPECT_THAT(pixels.at(13, 24), Near(pixels.at(1, 13), 8));
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozImageBlur_blur(blur, square, INFINITY, true), nullptr); }),
                HasSubstr("Error"));
}

TEST_F(Filter, ResizesByMode)
{
    const KeptContext context;
    const Retained renderer{QozImageRenderer_make(context)};
    const Retained shader{QozImageResize_makeShader()};
    const Retained image = makeImage(4, {red, green, blue, white, red, green, blue, white});
    QozImage_setWrapMode(image, QozImageWrapMode_ClampEdge);
    const auto resize = [&](QozSizingMode mode, int width, int height) {
        return Pixels{QozImageResize_resize(image, shader, renderer, mode, width, height)};
    };

    EXPECT_THAT(resize(QozSizingMode_Stretch, 4, 1).all, ElementsAre(red, green, blue, white));
    // Fill keeps the 4x2 proportions and cuts off the outer columns. Fit leaves transparent bars:
    // rows 0 and 3 at 4x4, columns 0 and 5 at 6x2.
    EXPECT_THAT(resize(QozSizingMode_Fill, 2, 2).all, ElementsAre(green, blue, green, blue));
    const Pixels tall = resize(QozSizingMode_Fit, 4, 4);
    EXPECT_THAT((std::vector{tall.at(0, 0), tall.at(0, 1), tall.at(3, 2), tall.at(3, 3)}),
                ElementsAre(transparent, red, white, transparent));
    const Pixels wide = resize(QozSizingMode_Fit, 6, 2);
    EXPECT_THAT((std::vector{wide.at(0, 0), wide.at(1, 0), wide.at(4, 1), wide.at(5, 1)}),
                ElementsAre(transparent, red, white, transparent));
}

TEST_F(Filter, MapsBrightnessOntoColours)
{
    const Pixel faintWhite{128, 128, 128, 128};
    const Retained image = makeImage(5, {black, white, green, faintWhite, transparent});
    const Retained colors{makeList<QozColor_Type>({{1, 0, 0, 1}, {0, 0, 1, 1}})};
    // Black maps to the first colour and white to the last. Green has a brightness of about 0.59,
    // so it gives 255 * 0.41 = 105 red and 150 blue. Half-transparent white keeps its alpha.
    EXPECT_THAT(Pixels{QozImage_mapColors(image, colors, 1)}.all,
                ElementsAre(red, blue, Near({105, 0, 150}), Near({0, 0, 128, 128}), transparent));
    EXPECT_EQ(Pixels{QozImage_mapColors(image, colors, 0)}.all, Pixels{image}.all);
    EXPECT_EQ(QozImage_mapColors(image, nullptr, 1), image.get());
}
