/*
 * Checks hit testing, geometry and the text form of rendered layers on one small scene. Each test
 * builds that scene afresh through makeRenderedLayers, asks the library about it, and compares the
 * answers with values worked out by hand. The group's quarter turn sends a local point (x, y) to
 * (.5 - y, x), which the expected positions rest on.
 */
#include "harness/Harness.h"
#include "library/scene/QozLayer.h"
#include "library/window/QozRenderedLayers.h"

using namespace qoz;
using namespace qoz::test;
using testing::StartsWith;

namespace {

using RenderedLayers = LeakChecked;

constexpr QozColor red{1, 0, 0, 1};

/// Named layers in a drawing area of 200 × 100 pixels, within a group that turns them a quarter and moves them right.
Retained<QozRenderedLayers> makeRenderedLayers()
{
    // A plain mesh object without a shader: having a name must not be enough to count as a layer.
    const QozSceneObject triangle =
        QozSceneObject_make(QozMesh_makeEquilateralTriangle(), nullptr, QozTransform_makeIdentity(), nullptr);
    QozLayer notALayer{triangle};
    notALayer.sceneObject.name = QozText_make("triangle");
    const Retained layers{makeList<QozLayer_Type>({
        notALayer,
        QozLayer_makeColor(QozText_make("bar"), red, {.25, 0}, 0, 1, .2),
        QozLayer_makeOval(QozText_make("oval"), red, {}, 0, .5, .5, 1),
        QozLayer_makeRealSize(QozText_make("picture"), QozImage_makeColorImage(red, 100, 50), {0, .5}, 1),
    })};
    const QozLayer root = QozLayer_makeGroup(layers, {{.5, 0}, M_PI / 2, {1, 1}});
    return Retained{QozRenderedLayers_make(root.sceneObject, 200, 100, 2)};
}

TEST_F(RenderedLayers, TellsWhetherAPointIsOnALayer)
{
    // The bar covers x from .4 to .6 and y from -.25 to .75, yet (.5, .6) misses, because an area
    // of 200 × 100 pixels ends at y = .5. The picture keeps its 100 × 50 pixels unturned, hence x
    // from -.5 to .5 and y from -.25 to .25.
    const struct {
        const char *name;
        QozPoint2d point;
        bool isOnIt;
    } cases[] = {
        {"bar", {.59, .49}, true},    {"bar", {.41, -.24}, true},   {"bar", {.5, -.26}, false},
        {"bar", {.61, 0}, false},     {"bar", {.5, .6}, false},     {"bar", {NAN, 0}, false},
        {"oval", {.7, 0}, true},      {"oval", {.8, 0}, false},     {"picture", {-.49, .24}, true},
        {"picture", {0, .26}, false}, {"triangle", {.5, 0}, false}, {"missing", {.5, 0}, false},
        {nullptr, {.5, 0}, false},
    };
    const Retained rendered = makeRenderedLayers();
    for (const auto &[name, point, isOnIt] : cases)
        EXPECT_EQ(QozRenderedLayers_isPointInLayer(rendered, name, point), isOnIt)
            << orElse(name) << " at " << point.x << ", " << point.y;
}

TEST_F(RenderedLayers, GivesTheCentreAndCornersOfALayer)
{
    const Retained rendered = makeRenderedLayers();
    const Retained path{QozListCreate_QozSceneObject()};
    QozSceneObject layer;
    ASSERT_TRUE(QozRenderedLayers_findLayer(rendered, "bar", path, &layer));
    QozPoint2d center, corners[4];
    QozRenderedLayers_getTransformedLayer(rendered, path, layer, &center, corners);

    const QozRectangle box = QozRenderedLayers_getBoundingBox(corners);
    EXPECT_EQ(items(path.get()).size(), 2u);
    // Locally this corner is (-.25, -.1), which goes to (.5 + .1, -.25).
    EXPECT_TRUE(QozPoint2d_areEqual(corners[0], {.6, -.25}));
    EXPECT_TRUE(QozPoint2d_areEqual(center, {.5, .25}) && QozPoint2d_areEqual(box.center, center));
    // The quarter turn swaps the bar's sides of 1 and .2.
    EXPECT_TRUE(QozPoint2d_areEqual(box.size, {.2, 1}));
}

TEST_F(RenderedLayers, ReadsWhatItWrites)
{
    const Retained rendered = makeRenderedLayers();
    const std::string text = takeString(QozRenderedLayers_getString(rendered));
    const Retained read{QozRenderedLayers_makeFromString(text.c_str())};
    EXPECT_EQ(takeString(QozRenderedLayers_getString(read)), text);
    EXPECT_THAT(takeString(QozRenderedLayers_getSummary(read)), StartsWith("200x100<br>(no window)<br>object named"));
    // An empty object reads as no size and no window, but with a scale factor of 1 rather than 0.
    EXPECT_EQ(takeString(QozRenderedLayers_getString(QozRenderedLayers_makeFromString("{}"))),
              R"({"rootSceneObject":{"type":"empty","transform":"identity"},"pixelsWide":0,"pixelsHigh":0,)"
              R"("window":{"pointer":0},"backingScaleFactor":1})");
}

} // namespace
