/*
 * Renders small scenes into an image in memory and compares single pixels with expected colours.
 * The fixture makes a renderer for each test; expectScenes() hands it one scene after another, and
 * expectPixels() renders and looks up each probe through colorAt(). Because scenes in a test share
 * the renderer, drawing state left behind by one can show up in the next. After each test the
 * renderer is released, and OpenGL must report no error. The last test draws from one thread while
 * another replaces the scene.
 */
#include "Scenes.h"
#include "library/graphics/QozImageText.h"
#include "library/scene/Offscreen.h"
#include "library/scene/QozSceneRenderer.h"
#include "platform/gl/OpenGl.h"

#include <future>
#include <numbers>
#include <numeric>
#include <thread>

using namespace qoz;
using namespace qoz::test;
using testing::HasSubstr;

namespace {

// The drawing area is 2 units wide, so a unit is 100 pixels and y reaches from -.5 to .5.
constexpr size_t width = 200, height = 100;
// For at(), which takes radians; the makers of quads and layers take degrees.
constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

/// The colour, premultiplied, that is expected at a point of the drawing area, which is 2 wide.
struct Probe {
    QozPoint2d point;
    QozColor color;
};

struct Scene {
    const char *title;
    QozSceneObject root;
    std::vector<Probe> probes;
};

// The point must lie inside the drawing area, as the index isn't checked. Rows count upwards from
// the bottom: (-.5, .25) is column 50, row 75.
QozColor colorAt(QozImage image, QozPoint2d point)
{
    const auto column = static_cast<size_t>((point.x + 1) * width / 2);
    const auto row = static_cast<size_t>(point.y * width / 2 + height / 2.f);
    const unsigned char *pixel = QozImage_getBuffer(image, GL_RGBA) + 4 * (row * width + column);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

QozSceneObject blended(QozBlendMode mode, QozSceneObject object)
{
    // The object came by value, so the caller's own keeps its blend mode.
    object.blendMode = mode;
    return object;
}

QozSceneObject culling(GLenum faces, QozSceneObject object)
{
    // The culling mode belongs to the mesh, so a copy is changed and other objects with the same
    // mesh keep theirs.
    object.mesh = QozMesh_copy(object.mesh);
    QozSceneObject_setFaceCullingMode(&object, faces);
    return object;
}

/// White and matt, and wider than the drawing area.
QozSceneObject wall()
{
    return QozSceneObject_makeQuadWithNormals(QozShader_makeLitColorShader(white, clear, 0), {}, {}, 3, 3);
}

class Renderer : public LeakChecked {
protected:
    void SetUp() override
    {
        renderer.reset(QozSceneRenderer_make(context, 1));
        // The renderer learns the size of its picture here, so this precedes any rendering.
        QozSceneRenderer_regenerateProjectionMatrix(renderer, width, height);
    }

    void TearDown() override
    {
        // Released before the base class counts leaks, and before the error check, so that errors
        // from the cleanup are noticed too.
        renderer.reset();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        LeakChecked::TearDown();
    }

    Retained<QozImage> render(bool hasDepth = false, int samples = 0)
    {
        QozImage image, depth = nullptr;
        QozSceneRenderer_renderToImage(renderer, &image, QozImageColorDepth_8, samples, hasDepth ? &depth : nullptr);
        // Depth comes back only if it was asked for and there is an image.
        EXPECT_EQ(depth != nullptr, hasDepth && image);
        discard(depth);
        return Retained{image};
    }

    void expectPixels(const std::vector<Probe> &probes, bool hasDepth = false, int samples = 0)
    {
        const Retained image = render(hasDepth, samples);
        // Leaves this function only; the scenes that follow are still tried.
        ASSERT_NE(image.get(), nullptr);
        for (const auto &[point, expected] : probes) {
            const QozColor color = colorAt(image, point);
            // The tolerance is between 7 and 8 steps of 255, enough for rounding in 8-bit
            // channels.
            EXPECT_TRUE(QozColor_areEqualWithinTolerance(color, expected, .03))
                << format("at %g, %g: %g, %g, %g, %g", point.x, point.y, color.r, color.g, color.b, color.a);
        }
    }

    void expectScenes(std::initializer_list<Scene> scenes, bool hasDepth = false)
    {
        for (const Scene &scene : scenes) {
            SCOPED_TRACE(scene.title);
            QozSceneRenderer_setRootSceneObject(renderer, scene.root);
            expectPixels(scene.probes, hasDepth);
        }
    }

    // Declared ahead of the renderer, so it is destroyed after it.
    const PooledContext context;
    Retained<QozSceneRenderer> renderer;
};

TEST_F(Renderer, DrawsLayersOfEveryKindInTreeOrder)
{
    const Retained image{QozImage_makeColorImage(green, 40, 20)};
    const Retained colors{makeList<QozColor_Type>({red, blue})};
    // The child's place and size count in the parent's scale: its centre is at -.5 + 2 * .5 = .5,
    // and it is .5 * .5 = .25 wide.
    QozSceneObject parent = square(red, {-.5, 0, 0}, .5);
    parent.childObjects = makeList<QozSceneObject_Type>({square(blue, {2, 0, 0}, .5)});
    const auto layer = [](QozLayer made) { return made.sceneObject; };

    // Colours are premultiplied: half-opaque blue gives {0, 0, .5, .5} on nothing and {.5, 0, .5,
    // 1} on red. The real-size image moves with its group, from .25 to .5, but stays 40 pixels or
    // .4 wide, so it covers .3 to .7. The shadow lies .25 * .8 = .2 below its picture, so it shows
    // from -.4 to -.2.
    expectScenes({
        {"later over earlier, opaque and not",
         group({square(red), square({0, 0, 1, .5}, {.5, 0, 0}), square(green, {-.5, 0, 0}, .2)}),
         {{{-.2, 0}, red},
          {{.2, 0}, {.5, 0, .5, 1}},
          {{.8, 0}, {0, 0, .5, .5}},
          {{-.45, 0}, green},
          {{-.8, 0}, clear}}},
        {"transforms apply from the child up",
         group({parent}, at({0, .25, 0})),
         {{{-.5, .4}, red}, {{-.5, -.1}, clear}, {{.5, .25}, blue}, {{.7, .25}, clear}}},
        {"image",
         layer(QozLayer_make(nullptr, image, {}, 90, .8, .5)),
         {{{0, .35}, {0, .5, 0, .5}}, {{.35, 0}, clear}}},
        {"real size ignores rotation and scale",
         group({layer(QozLayer_makeRealSize(nullptr, image, {.25, 0}, 1))}, at({}, {2 * quarterTurn, 0, 0}, {2, 2, 2})),
         {{{.305, -.095}, green}, {{.695, .095}, green}, {{.295, 0}, clear}, {{.705, 0}, clear}, {{.5, .105}, clear}}},
        {"oval",
         layer(QozLayer_makeOval(nullptr, red, {}, 0, 1, .5, 1)),
         {{{.45, 0}, red}, {{0, .2}, red}, {{.45, .2}, clear}}},
        {"portrait rounded rectangle",
         layer(QozLayer_makeRoundedRectangle(nullptr, red, {}, 0, .4, .8, 1, 1)),
         {{{.17, .15}, red}, {{0, .37}, red}, {{.18, .38}, clear}, {{.25, 0}, clear}}},
        {"linear gradient",
         layer(QozLayer_makeLinearGradient(nullptr, colors, {-1, 0}, {1, 0}, {}, 0, 2, 1, 0)),
         {{{-.99, 0}, red}, {{0, .3}, {.5, 0, .5, 1}}, {{.99, 0}, blue}}},
        {"radial gradient",
         layer(QozLayer_makeRadialGradient(nullptr, colors, {}, .4, {}, 0, 2, 1, 0)),
         {{{0, 0}, red}, {{.39, 0}, blue}, {{0, .39}, blue}}},
        {"shadow",
         layer(QozLayer_makeWithShadow(nullptr, image, {}, 0, .8, 1, blue, 1, -90, .25)),
         {{{0, -.15}, green}, {{0, -.3}, blue}, {{0, .3}, clear}}},
    });
}

TEST_F(Renderer, SeesThroughEveryCamera)
{
    // 240 degrees spread over the 2 units of width, so an object 60 degrees to the side appears at
    // .5 and one at 90 degrees at .75.
    const auto fisheye = [](QozReal vignetteWidth) {
        return QozSceneObject_makeFisheyeCamera(nullptr, at({0, 0, 1}), 240, vignetteWidth, 1);
    };
    // The default camera stands at z 1: a unit square at z -1 is twice as far away as the origin
    // and shrinks to .25 either side, while z -9.1 lies 10.1 away, past the far plane at 10. The
    // group turns the perspective camera to x -1, looking right, 2 away from its square. The
    // orthographic picture is 4 wide, which halves the square whatever its distance.
    expectScenes({
        {"default: halved at twice the distance",
         square(red, {0, 0, -1}),
         {{{.23, .23}, red}, {{.27, 0}, clear}, {{0, .27}, clear}}},
        {"default: far plane", square(red, {0, 0, -9.1}, 50), {{{0, 0}, clear}}},
        {"perspective, placed by its parent",
         group({square(red, {1, 0, 0}, .2, {0, -90, 0}),
                group({QozSceneObject_makePerspectiveCamera(nullptr, at({0, 0, 1}), 53.13, .1, 10)},
                      at({}, {0, -quarterTurn, 0}))}),
         {{{.08, .08}, red}, {{.12, 0}, clear}}},
        {"orthographic",
         group({square(red, {0, 0, -5}), QozSceneObject_makeOrthographicCamera(nullptr, at({0, 0, 1}), 4, .1, 10)}),
         {{{.23, .23}, red}, {{.27, 0}, clear}, {{0, .27}, clear}}},
        {"fisheye: even angles, even beside the camera",
         group({square(red, {0, 0, 0}, .2), square(green, {.866, 0, .5}, .2, {0, -60, 0}),
                square(blue, {-1, 0, 1}, .2, {0, 90, 0}), fisheye(4)}),
         {{{0, 0}, red}, {{.25, 0}, clear}, {{.5, 0}, green}, {{-.75, 0}, blue}, {{-.9, 0}, clear}}},
        {"fisheye: vignette",
         group({square(red, {0, 0, 0}, 100), fisheye(.6)}),
         {{{.27, 0}, red}, {{0, .27}, red}, {{.33, 0}, black}, {{0, .33}, black}, {{.99, .49}, black}}},
    });
}

TEST_F(Renderer, ChoosesTheCameraByNameAndTheEye)
{
    // A field of view of 90 degrees is 2 wide at distance 1, so moving the camera sideways moves
    // the square by the same amount the other way.
    const auto camera = [](const char *name, float x) {
        return QozSceneObject_makeStereoCamera(name ? QozText_make(name) : nullptr, at({x, 0, 1}), 90, .1, 10, 2, .4);
    };
    QozSceneRenderer_setRootSceneObject(
        renderer, group({square(red, {}, .06), camera(nullptr, .6), camera("main", 0), camera("camera 2", -.6)}));

    // The eye's offset moves the picture by 0.2, and the skew takes back half of that.
    const std::tuple<const char *, bool, float> cases[] = {
        {nullptr, false, -.7}, {"cam", false, .5}, {"cam", true, .7}, {"none", true, .1}, {"", false, -.1}};
    // Without a name the first camera counts, so x is -.6 - .1 = -.7 for the right eye. "cam"
    // finds "camera 2" by the start of its name: .6 - .1 for the right eye and .6 + .1 for the
    // left. "none" fits no camera and ends up at "main", not at the unnamed one before it.
    for (const auto &[name, isLeft, x] : cases) {
        QozSceneRenderer_setCameraName(renderer, name ? QozText_make(name) : nullptr, isLeft);
        expectPixels({{{x, 0}, red}});
    }
}

TEST_F(Renderer, Lights)
{
    const QozList_QozSceneObject crowd = makeList<QozSceneObject_Type>({wall()});
    // The lights are far off, so the wall is lit evenly. Twenty green ones give 20 * .025 = .5; if
    // the thirty red ones counted, they would add .75 of red.
    for (int i = 0; i < 50; ++i)
        QozListAppendValue_QozSceneObject(
            crowd, QozSceneObject_makePointLight(i < 20 ? green : red, .025, {0, 0, 50}, 1000, 1));

    // The point light reaches .6; its group puts it above x .5, so x -.5 is more than 1 away and
    // stays black.
    expectScenes({
        {"ambient",
         group({wall(), QozSceneObject_makeAmbientLight({1, .5, 0, 1}, .5)}),
         {{{0, 0}, {.5, .25, 0, 1}}, {{.9, .4}, {.5, .25, 0, 1}}}},
        {"point, moved by its parent",
         group({wall(), group({QozSceneObject_makePointLight(red, 1, {0, 0, .2}, .6, 1)}, at({.5, 0, 0}))}),
         {{{.5, 0}, red}, {{-.5, 0}, black}}},
        {"spot",
         group({wall(), QozSceneObject_makeSpotlight(blue, 1, at({-.5, 0, 1}, {0, quarterTurn, 0}), .5, 10, 1)}),
         {{{-.5, 0}, blue}, {{.1, 0}, black}}},
        {"only the first 20", QozSceneObject_makeGroup(crowd, at({})), {{{0, 0}, {0, .5, 0, 1}}}},
    });

    // A scene without lights isn't dark: it is lit all over, more strongly from the upper left.
    QozSceneRenderer_setRootSceneObject(renderer, wall());
    const Retained image = render();
    const QozColor nearKeyLight = colorAt(image, {-.9, .4}), opposite = colorAt(image, {.9, -.4});
    EXPECT_GT(nearKeyLight.g, opposite.g + .1);
    EXPECT_GT(opposite.g, .1);
}

TEST_F(Renderer, BlendsWithoutTheDepthTestAndThenNormallyAgain)
{
    // The object is grey .5 on {.8, .4, .2}: multiplying halves each channel, subtracting gives .3
    // and stops at 0, and adding stops at 1. Screen and the undefined mode 99 are expected to show
    // the object's own grey.
    const std::pair<QozBlendMode, QozColor> cases[] = {
        {QozBlendMode_Normal, {.8, .4, .2, 1}},          {QozBlendMode_Multiply, {.4, .2, .1, 1}},
        {QozBlendMode_DarkerComponent, {.5, .4, .2, 1}}, {QozBlendMode_LighterComponent, {.8, .5, .5, 1}},
        {QozBlendMode_LinearDodge, {1, .9, .7, 1}},      {QozBlendMode_Subtract, {.3, 0, 0, 1}},
        {QozBlendMode_Screen, {.5, .5, .5, 1}},          {QozBlendMode(99), {.5, .5, .5, 1}},
    };
    for (const auto &[mode, expected] : cases) {
        // Behind the background, and with one shader, so that only the blend mode differs between the two.
        const QozSceneObject left = square({.5, .5, .5, 1}, {-.5, 0, -.01}, .5);
        // Has the same depth as the left one, but blends normally; it fails the depth test, so the
        // background shows there.
        QozSceneObject right = left;
        right.transform.translation.x = .5;
        // The title is a temporary, which lives until the whole call has ended. The small black
        // square in front is half opaque and must darken the background to half, which shows that
        // normal blending is back.
        expectScenes({{format("mode %d", mode).c_str(),
                       group({square({.8, .4, .2, 1}, {}, 2), blended(mode, left), right,
                              square({0, 0, 0, .5}, {0, 0, .01}, .2)}),
                       {{{-.5, 0}, expected}, {{.5, 0}, {.8, .4, .2, 1}}, {{0, 0}, {.4, .2, .1, 1}}}}},
                     true);
    }
}

TEST_F(Renderer, CullsFacesAndTestsDepth)
{
    // Turned by half a circle, so that its back faces the camera.
    const auto backOf = [](QozColor color, float x) { return square(color, {x, 0, 0}, .4, {0, 180, 0}); };
    const auto flat = QozShader_makeUnlitColorShader;
    const QozShader glass = QozShader_makeFrostedGlassShader();
    QozShader_setFrostedGlassShaderValues(glass, white, .5, 0, 0, 1, 0, 1);
    const QozSceneObject pane = QozSceneObject_makeQuad(glass, {0, 0, .1}, {0, 180, 0}, .5, .5);

    // Back faces are culled by default, mode 0 culls none and GL_FRONT the front ones. The cube
    // stands right of and below the middle, which brings its left and top sides into view. Two
    // panes leave .5 * .5 = .25 of the white. The red square is behind them but drawn later, and
    // shows in full because they wrote no depth.
    expectScenes(
        {
            {"culling",
             group({backOf(red, -.75), culling(0, backOf(green, -.25)), culling(GL_FRONT, backOf(blue, .25)),
                    culling(GL_FRONT, square(red, {.75, 0, 0}, .4))}),
             {{{-.75, 0}, clear}, {{-.25, 0}, green}, {{.25, 0}, blue}, {{.75, 0}, clear}}},
            {"a cube shows its front, left and top, and hides what is inside",
             group({QozSceneObject_makeCube(at({.5, -.3, 0}, {}, {.3, .3, .3}), flat(red), flat(green), flat(white),
                                            flat(white), flat(blue), flat(white)),
                    square(white, {.5, -.3, 0}, .1)}),
             {{{.5, -.3}, red}, {{.35, -.3}, green}, {{.5, -.15}, blue}}},
            {"each pane of glass dims what is behind it, and writes no depth",
             group({square(white, {0, 0, -.1}, 3), pane, pane, square(red, {}, .2)}),
             {{{.2, 0}, {.25, .25, .25, 1}}, {{0, 0}, red}, {{.5, 0}, white}}},
        },
        true);
}

TEST_F(Renderer, AShaderReadsTheColourAndDepthBehindIt)
{
    // Turns what it reads into colour: red behind it becomes green, and the depth becomes blue.
    // Where nothing was drawn, red is 0 and depth 1, hence plain blue. The square is 1 away
    // between planes at .1 and 10, so its depth is 9 / 9.9, about .91.
    const QozShader shader = QozShader_make("Behind");
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr, R"(#version 120
        uniform sampler2D colorBuffer, depthBuffer;
        uniform vec2 viewportSize;
        void main() {
            vec2 here = gl_FragCoord.xy / viewportSize;
            gl_FragColor = vec4(0., texture2D(colorBuffer, here).r, texture2D(depthBuffer, here).r, 1.);
        })");
    QozSceneRenderer_setRootSceneObject(
        renderer, group({square(red, {}, .5), QozSceneObject_makeQuad(shader, {0, 0, .1}, {}, 3, 3)}));
    // With 4 samples the shader still reads through an ordinary sampler2D, so the multisampled
    // buffers must have been resolved before it runs.
    for (int samples : {0, 4})
        expectPixels({{{0, 0}, {0, 1, .91, 1}}, {{.8, 0}, blue}}, true, samples);
}

TEST_F(Renderer, CopiesOfOneObjectLookLikeSeparateObjects)
{
    // Overlapping and translucent, so that order counts; some are mirrored, and so culled.
    const auto ring = [](const std::function<QozShader()> &shader) {
        const QozList_QozSceneObject bars = QozListCreate_QozSceneObject();
        for (int i = 0; i < 60; ++i) {
            const QozPoint3d center{.3f * std::cos(i * .1f), .3f * std::sin(i * .1f), i % 7 * .01f};
            // Every fifth bar has a negative width, which mirrors it and turns its back to the
            // camera.
            QozSceneObject bar = QozSceneObject_makeQuad(shader(), center, {0, 20, i * 6.f}, i % 5 ? .3 : -.3, .05);
            // The middle twenty, 20 to 39, blend differently, so a run of like bars is broken
            // twice.
            bar.blendMode = i / 20 == 1 ? QozBlendMode_LinearDodge : QozBlendMode_Normal;
            QozListAppendValue_QozSceneObject(bars, bar);
        }
        return QozSceneObject_makeGroup(bars, at({.2, 0, 0}));
    };
    const std::function<QozShader()> makers[] = {[] {
                                                     return QozShader_makeUnlitColorShader({1, .5, 0, .5});
                                                 },
                                                 [] { return QozShader_makeUnlitCircleShader(green, 1); }};
    for (const auto &make : makers) {
        QozSceneRenderer_setRootSceneObject(renderer, ring(make));
        const Retained separate = render(true);
        // The shader is made once, when the lambda is created, and every bar receives that same
        // one.
        QozSceneRenderer_setRootSceneObject(renderer, ring([shader = make()] { return shader; }));
        // Two empty images would match as well.
        EXPECT_FALSE(QozImage_isEmpty(separate));

        // Rounding may move an edge across the middle of a pixel or two.
        const Retained shared = render(true);
        const unsigned char *a = QozImage_getBuffer(separate, GL_RGBA), *b = QozImage_getBuffer(shared, GL_RGBA);
        // Counts the bytes that differ, out of 80000; 8 of them are two whole pixels.
        EXPECT_LE(std::inner_product(a, a + 4 * width * height, b, 0, std::plus{}, std::not_equal_to{}), 8);
    }
}

TEST_F(Renderer, DrawsLinesPointsAndSeveralSubmeshes)
{
    const QozShader shader = QozShader_makeUnlitColorShader(red);
    const auto drawing = [&](std::initializer_list<QozPoint2d> points, QozMesh_ElementAssemblyMethod method) {
        // The last argument is the thickness: a line at y -.3 covers -.35 to -.25, and the point
        // at x -.5 ends at -.45.
        const QozMesh mesh = QozMesh_make_QozPoint2d(Retained{makeList<QozPoint2d_Type>(points)}, method, .1);
        return QozSceneObject_make(mesh, shader, at({}), nullptr);
    };
    // One submesh with elements and one without.
    const QozMesh pair = QozMesh_make(2);
    for (const unsigned int i : {0, 1}) {
        // The second count is 0 for the first triangle, which is drawn from its positions in
        // order, and 3 for the other.
        QozSubmesh &triangle = pair->submeshes[i] = QozSubmesh_make(3, 3 * i);
        for (unsigned int corner = 0; corner < 3; ++corner)
            triangle.positions[corner] = {i * .4f + (corner == 1) * .3f, (corner == 2) * .3f, 0, 1};
        // Starting at another corner keeps the direction of the triangle, so it isn't culled.
        // Nothing is copied when there are no elements.
        std::ranges::copy_n(std::array{1u, 2u, 0u}.begin(), triangle.elementCount, triangle.elements);
    }
    // Comes after the positions and elements are filled in, as these are what it hands to OpenGL.
    QozMesh_upload(pair);

    expectScenes({{"one shader for all",
                   group({drawing({{-.8, -.3}, {.8, -.3}}, QozMesh_LineStrip), drawing({{-.5, .2}}, QozMesh_Points),
                          QozSceneObject_make(pair, shader, at({}), nullptr)}),
                   {{{0, -.27}, red},
                    {{0, -.23}, clear},
                    {{-.47, .23}, red},
                    {{-.43, .2}, clear},
                    {{.05, .05}, red},
                    {{.45, .05}, red}}}});
}

TEST_F(Renderer, DrawsTextUprightAtItsOwnSize)
{
    const QozFont font = QozFont_make(nullptr, 20, false, white, QozHorizontalAlignment_Left, 1, 1);
    QozSceneObject text = QozSceneObject_makeText(QozText_make("T"), font);
    text.mesh = QozMesh_makeQuadWithoutNormals();
    // Neither this rotation nor this scale may show in the picture.
    text.transform = at({}, {0, 0, 2}, {9, 9, 9});
    // Several renderers show the text in turn, so the test holds it until the last is done.
    const Retained held{text};

    // How much of each row is covered, from the top down; the bar of the T comes first.
    const auto inkedRows = [&](float backingScaleFactor) {
        // Replaces the fixture's renderer, as the scale factor is set when one is made; the new
        // one needs its size again.
        renderer.reset(QozSceneRenderer_make(context, backingScaleFactor));
        QozSceneRenderer_regenerateProjectionMatrix(renderer, width, height);
        QozSceneRenderer_setRootSceneObject(renderer, text);
        const Retained image = render();
        std::vector<int> rows;
        // The buffer starts with the bottom row, so it is read backwards. Comparing before the
        // decrement ends the loop at 0, where an unsigned index would otherwise wrap.
        for (size_t row = height; row-- > 0;) {
            const unsigned char *pixels = QozImage_getBuffer(image, GL_RGBA) + 4 * row * width;
            // Counts bytes, not pixels, which is enough to compare rows of white text; rows
            // without ink are left out.
            if (const int ink = std::count_if(pixels, pixels + 4 * width, [](int byte) { return byte > 127; }))
                rows.push_back(ink);
        }
        return rows;
    };
    const std::vector<int> normal = inkedRows(1), doubled = inkedRows(2);
    ASSERT_NEAR(normal.size(), 14, 3);
    EXPECT_GT(normal.front(), 3 * normal.back());
    EXPECT_NEAR(doubled.size(), 2 * normal.size(), 2);
    // The cache outlives the renderer, so it is emptied before the leak check.
    QozImageTextCache_fini();
}

TEST_F(Renderer, GoesOnPastWhatCannotBeDrawn)
{
    const std::string quad = takeString(QozMesh_getString(QozMesh_makeQuad()));
    // Held throughout, because the JSON carries only a text made from it.
    const Retained shader{QozShader_makeUnlitColorShader(green)};
    // The pointers of 8 lead to no object and must be turned down, not followed. Only the last
    // child can be drawn, and it has to appear in spite of those before it.
    const std::string json = R"({"type":"group","childObjects":[
        {"type":"mesh","mesh":{"pointer":8}}, {"type":"text","mesh":)"
                             + quad + R"(},
        {"type":"mesh","shader":{"pointer":8},"transform":{"translation":[NaN,0,0]},"mesh":)"
                             + quad + R"(},
        {"type":"mesh","isRealSize":true,"mesh":)"
                             + quad + R"(,"shader":)" + takeString(QozShader_getString(shader)) + "}]}";
    // Its shader has no source and so cannot be activated, but the child must be drawn all the
    // same.
    QozSceneObject noProgram = QozSceneObject_makeQuad(QozShader_make("empty"), {}, {}, 1, 1);
    noProgram.childObjects = makeList<QozSceneObject_Type>({square(red, {.75, 0, 0}, .2)});
    // Has room for three corners but was never handed to OpenGL.
    const QozMesh neverUploaded = QozMesh_make(1);
    neverUploaded->submeshes[0] = QozSubmesh_make(3, 3);

    const std::string log = logOf([&] {
        expectScenes({{"broken",
                       group({QozSceneObject_makeFromString(json.c_str()), noProgram,
                              QozSceneObject_make(neverUploaded, shader, at({}), nullptr)}),
                       {{{.4, .4}, green}, {{.75, 0}, red}, {{-.75, 0}, clear}}}});
    });
    EXPECT_THAT(log, HasSubstr("Shader activation failed."));
}

TEST_F(Renderer, MultisamplesWithAndWithoutDepth)
{
    // The edge at 0.253 runs left of the middle of a pixel, which alone decides without multisampling.
    QozSceneRenderer_setRootSceneObject(renderer, group({square(red, {}, .506), square(blue, {0, 0, -1}, .2)}));
    // -1 and 1 must act like no multisampling, and 1000 must be brought down to what the hardware
    // offers.
    for (const bool hasDepth : {false, true})
        for (const int samples : {-1, 1, 4, 1000}) {
            SCOPED_TRACE(format("depth %d, %d samples", hasDepth, samples));
            const float share = samples > 1 ? .25 : 0;
            // Blue is drawn later but lies further back, so it wins only where there is no depth
            // test.
            expectPixels({{{0, 0}, hasDepth ? red : blue}}, hasDepth, samples);
            // The edge covers .3 of the pixel from .25 to .26, about one sample in four. Without
            // multisampling the share and its tolerance are both 0, so the pixel must be empty.
            EXPECT_NEAR(colorAt(render(hasDepth, samples), {.255, 0}).a, share, share / 2);
        }

    QozImage image, depth;
    QozSceneRenderer_renderToImage(renderer, &image, QozImageColorDepth_16, 4, &depth);
    EXPECT_EQ(QozImage_getColorDepth(Retained{image}), QozImageColorDepth_16);
    std::vector<float> depths(width * height);
    // Reads the texture directly, which has to happen before the image is discarded.
    glBindTexture(GL_TEXTURE_2D, depth->glTextureName);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    discard(depth);
    EXPECT_EQ(depths.front(), 1);
    // The index is 101 * 200 / 2 = 10100, row 50 and column 100, in the middle of the red square.
    // At distance 1 between planes at .1 and 10, the depth is 10 * (1 - .1) / (10 - .1) = 9 / 9.9.
    EXPECT_NEAR(depths[(height + 1) * width / 2], 9 / 9.9, 1e-3);
}

TEST_F(Renderer, RefusesImagesThatCannotBe)
{
    // Cut down to 16 bits, the second side would be 16 and look possible; the third becomes -1 as
    // a signed number.
    for (const unsigned int side : {0u, 65536u + 16, ~0u}) {
        QozSceneRenderer_regenerateProjectionMatrix(renderer, side, side);
        // The log is caught only to keep it out of the test's output.
        logOf([&] { EXPECT_EQ(render(true).get(), nullptr); });
    }

    const OffscreenFormat fullHd{1920, 1080, QozImageColorDepth_8, 4, false};
    // A memory size of 0 refuses nothing.
    EXPECT_TRUE(fullHd.fitsInto(0) && fullHd.fitsInto(88 << 20));
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(fullHd.fitsInto(64 << 20)); }),
                HasSubstr("Not enough graphics memory for a 1920x1080 (4 bytes/pixel * 4 sample) render.  "
                          "Requires 87 MB, have 64 MB."));
    // 32768 * 32768 * 4 bytes are exactly 2 to the power of 32, which would wrap to 0 in 32 bits
    // and seem to fit.
    const OffscreenFormat fourGigabytes{32768, 32768, QozImageColorDepth_8, 0, false};
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(fourGigabytes.fitsInto(1 << 30)); }), HasSubstr("Requires 4096 MB"));
}

TEST_F(Renderer, TakesSceneAfterSceneWithoutWaitingForADraw)
{
    // Tells which scene the renderer has taken up for drawing, not which was set last; before the
    // first draw there is none.
    const auto drawnName = [&] {
        bool isValid;
        const QozSceneObject root = QozSceneRenderer_getRootSceneObject(renderer, &isValid);
        return std::string{isValid ? root.name : "(none)"};
    };
    const QozSceneObject first = named("first", square(red));
    QozSceneRenderer_setRootSceneObject(renderer, first);
    EXPECT_EQ(drawnName(), "(none)");

    // This thread's draw stalls on the shader's lock until the other has handed over its scenes.
    std::promise<void> isLocked;
    // Keeps the shader alive while its lock is held, even if the renderer lets go of the first
    // scene meanwhile.
    std::jthread other{[&, shader = Retained{first.shader}] {
        const std::lock_guard lock{shader->lock};
        isLocked.set_value();
        // The draw takes up its scene before it needs the shader, so this shows that it has begun
        // and cannot finish yet.
        EXPECT_TRUE(eventually([&] { return drawnName() == "first"; }));
        // Setting a scene must not wait for the draw, which itself waits for the lock held here:
        // both threads would be stuck.
        QozSceneRenderer_setRootSceneObject(renderer, named("skipped", square(green)));
        QozSceneRenderer_setRootSceneObject(renderer, named("last", square(blue)));
        EXPECT_EQ(drawnName(), "first");
    }};
    // Without this the draw could get the lock first and be over before the scenes are handed in.
    isLocked.get_future().wait();
    expectPixels({{{0, 0}, red}});
    other.join();
    // Only the newest waiting scene is drawn; the green one was replaced before its turn.
    expectPixels({{{0, 0}, blue}});
    EXPECT_EQ(drawnName(), "last");
}

} // namespace
