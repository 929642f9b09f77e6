/*
 * Checks the geometry that layers report or are built with, without comparing any pixels. The
 * first test measures one layer of each kind against a rectangle worked out by hand, for a drawing
 * area that is 2 units wide and 400 pixels across. The second looks into a layer with a shadow and
 * checks where its two child objects were placed.
 */
#include "Scenes.h"
#include "library/graphics/QozImageText.h"

using namespace qoz;
using namespace qoz::test;

namespace {

using Layer = LeakChecked;

TEST_F(Layer, BoundingRectangleOfEveryKind)
{
    const Retained image{QozImage_makeColorImage(red, 40, 20)};
    // Makes a new layer at each call, so no two cases share one.
    const auto bar = [] { return QozLayer_makeColor(nullptr, red, {1, 1}, 0, 2, 1); };
    const auto groupOf = [](QozLayer layer, QozTransform2d transform) {
        return QozLayer_makeGroup(Retained{makeList<QozLayer_Type>({layer})}, transform);
    };
    const QozFont font = QozFont_make(nullptr, 20, false, white, QozHorizontalAlignment_Left, 1, 1);
    const QozPoint2d textPoints = QozImage_getTextRectangle("text", font).size;

    // The bar reaches from .5 to 1.5 in height; taking in the origin makes that 0 to 1.5, so
    // centre .75. At real size the image is 40 * 2 / 400 = .2 wide, while text is measured in
    // points and first doubled by the backing scale factor: 2 * 2 / 400 = .01 for each point.
    const struct {
        const char *title;
        QozLayer layer;
        QozRectangle bounds;
    } cases[] = {
        {"colour", bar(), {{1, 1}, {2, 1}}},
        {"a group includes the origin", groupOf(bar(), QozTransform2d_makeIdentity()), {{1, .75}, {2, 1.5}}},
        {"a moved group", groupOf(bar(), {{-1, -1}, 0, {2, 2}}), {{1, 1}, {4, 2}}},
        {"image", QozLayer_make(nullptr, image, {}, 90, 1, 1), {{0, 0}, {.5, 1}}},
        {"no image", QozLayer_make(nullptr, nullptr, {1, 1}, 0, 1, 1), {}},
        {"real size", QozLayer_makeRealSize(nullptr, image, {.5, .25}, 1), {{.5, .25}, {.2, .1}}},
        {"oval", QozLayer_makeOval(nullptr, red, {}, 0, .5, .25, 1), {{0, 0}, {1, .5}}},
        {"portrait", QozLayer_makeRoundedRectangle(nullptr, red, {}, 0, .5, 1, 1, 1), {{0, 0}, {1, 2}}},
        {"text", {QozSceneObject_makeText(QozText_make("text"), font)}, {{}, QozPoint2d_multiply(textPoints, .01)}},
    };
    for (const auto &[title, layer, expected] : cases) {
        const QozRectangle bounds = QozLayer_getBoundingRectangle(Retained{layer}, 400, 300, 2);
        EXPECT_TRUE(QozPoint2d_areEqual(bounds.center, expected.center)
                    && QozPoint2d_areEqual(bounds.size, expected.size))
            << title << format(": %g, %g; %g × %g", bounds.center.x, bounds.center.y, bounds.size.x, bounds.size.y);
    }
}

TEST_F(Layer, AShadowTurnsAndGrowsWithItsPicture)
{
    // The picture is 2 wide for 40 pixels, so .05 a pixel; a blur of 2 adds two pixels at both
    // sides, 4 * .05 = .2.
    for (const auto &[blur, shadowWidth] : {std::pair{0., 2.}, {2., 2.2}}) {
        // Nobody holds the image, as when it comes straight from its maker.
        const Retained layer{QozLayer_makeWithShadow(QozText_make("name"), QozImage_makeColorImage(red, 40, 20), {1, 0},
                                                     90, 2, 1, black, blur, 0, .1)};
        const std::span parts = items(layer->sceneObject.childObjects);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].name, nullptr);
        // The distance counts in picture widths, .1 * 2 = .2, and its direction turns with the
        // picture: 90 degrees take it from right to up.
        EXPECT_THAT(parts[0].transform.translation, IsPoint(1, .2, 0));
        EXPECT_FLOAT_EQ(parts[0].transform.scale.x, shadowWidth);
        // The shadow comes first, to lie underneath, and the name goes to the picture alone.
        EXPECT_STREQ(parts[1].name, "name");
        EXPECT_THAT(parts[1].transform.scale, IsPoint(2, 1, 1));
    }
    EXPECT_FALSE(QozLayer_isPopulated(QozLayer_makeRealSizeWithShadow(nullptr, nullptr, {}, 1, black, 1, 0, 0)));
}

} // namespace
