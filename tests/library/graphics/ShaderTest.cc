/*
 * Draws shaders into small pictures and compares single pixels, byte by byte or within a
 * tolerance. There are two ways to draw: `render` fills a whole picture through the library, while
 * `drawPrimitive` issues the GL calls itself so that triangles, lines and points can each be
 * tried. Other tests cover uniforms, several GL contexts, failures and JSON. Colours with alpha
 * come out premultiplied, which explains many of the expected values.
 */
#include "library/graphics/QozImageRenderer.h"
#include "library/graphics/StockShaders.h"
#include "pixels/Pixels.h"
#include "platform/gl/OpenGl.h"

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

using Shader = LeakChecked;

// Colours as shaders take them, in reals from 0 to 1; `red`, `green` and `blue` are the matching
// byte pixels in the results.
constexpr QozColor opaqueRed{1, 0, 0, 1}, opaqueGreen{0, 1, 0, 1}, opaqueBlue{0, 0, 1, 1};

Pixels render(QozShader shader, int width = 64, int height = 64)
{
    return Pixels{renderShader(shader, width, height, QozImageColorDepth_8)};
}

Retained<QozList_QozColor> colors(std::initializer_list<QozColor> values)
{
    return Retained{makeList<QozColor_Type>(values)};
}

// Gives the shader just a fragment source, and just for separate triangles. GLSL wants `#version`
// ahead of any other code, so it is put in front of the text.
QozShader makeCustom(const char *fragment)
{
    QozShader shader = QozShader_make("Custom");
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr,
                        (std::string{"#version 120\n"} + fragment).c_str());
    return shader;
}

/// One primitive over the middle of a blue picture, in white ambient light.
Pixels drawPrimitive(QozShader shader, QozMesh_ElementAssemblyMethod method)
{
    constexpr int side = 16;
    constexpr float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Starts out blue, so any pixel that is still blue was left untouched by the primitive.
    const Retained target{QozImage_makeColorImage(opaqueBlue, side, side)};
    const PooledContext context;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->glTextureName, 0);
    glViewport(0, 0, side, side);
    // Back-facing triangles are dropped from here on. The corners below run counter-clockwise,
    // which GL takes as the front by default.
    glEnable(GL_CULL_FACE);

    // Without a program for this method nothing is drawn and the picture stays blue; the failure
    // test uses this path to see the message.
    if (const ActiveShader active{shader, method, context}) {
        // With identity matrices the corner positions are already clip coordinates, from -1 to 1
        // across the 16 pixels.
        for (const char *matrix : {"projectionMatrix", "cameraMatrixInverse", "modelviewMatrix"})
            glUniformMatrix4fv(active.location(matrix), 1, GL_FALSE, identity);
        glUniform2f(active.location("viewportSize"), side, side);
        glUniform1f(active.location("primitiveHalfSize"), .25);
        glUniform4f(active.location("ambientColor"), 1, 1, 1, 1);
        glUniform1f(active.location("ambientBrightness"), 1);

        using Corners = std::vector<QozPoint2d>;
        // A triangle fan takes the last branch: with three corners a fan and a separate triangle
        // are the same.
        const auto [mode, corners] = method == QozMesh_Points ? std::pair{GL_POINTS, Corners{{0, 0}}}
                                     : method == QozMesh_LineStrip
                                         ? std::pair{GL_LINE_STRIP, Corners{{.5, 0}, {-.5, 0}}}
                                         : std::pair{GL_TRIANGLES, Corners{{-.6, -.4}, {.6, -.4}, {0, .7}}};
        // Set once ahead of the corners, it holds for each of them. In the loop, setting the
        // position is what emits a vertex, so anything else a vertex needs has to be set earlier.
        glVertexAttrib2f(TextureCoordinateAttribute, .53, .53);
        glBegin(mode);
        for (auto [x, y] : corners)
            glVertexAttrib2f(PositionAttribute, x, y);
        glEnd();
    }
    glDeleteFramebuffers(1, &framebuffer);
    // The drawing has to be complete before the pixels of the target are read.
    glFinish();
    return Pixels{target};
}

} // namespace

TEST_F(Shader, StockShadersDrawEveryKindOfPrimitive)
{
    const Retained image = makeImage(1, {green});
    // The picture is a single green pixel, so with its edge clamped every texture coordinate gives
    // the same green.
    QozImage_setWrapMode(image, QozImageWrapMode_ClampEdge);
    QozShader glass = QozShader_makeFrostedGlassShader();
    QozShader_setFrostedGlassShaderValues(glass, {1, 1, 1, 1}, .5, 0, .5, 1, 1, 0);
    // Expected colours are the result of blending over blue: red with alpha .5 gives (128, 0,
    // 128), and the green image at opacity .5 gives (0, 128, 128).
    const std::pair<QozShader, Matcher<Pixel>> cases[] = {
        {QozShader_makeDefaultShader(), AllOf(Ne(blue), Field(&Pixel::b, Gt(180)))},
        {QozShader_makeUnlitColorShader({1, 0, 0, .5}), Near({128, 0, 128})},
        {QozShader_makeUnlitImageShader(image, .5), Near({0, 128, 128})},
        {QozShader_make_QozColor(opaqueRed), Near(red)},
        {QozShader_make_QozImage(image), Near(green)},
        {QozShader_makeLitImageDetailsShader(image, image, image, 1), Near(green)},
        {glass, Near({0, 0, 128})},
    };
    // `held` lives for the three methods of one shader and lets go of it before the next case.
    for (const auto &[shader, expected] : cases)
        for (const Retained held{shader}; auto method : {QozMesh_TriangleFan, QozMesh_LineStrip, QozMesh_Points}) {
            SCOPED_TRACE(shader->name + ", " + QozMesh_cStringForElementAssemblyMethod(method));
            const Pixels pixels = drawPrimitive(shader, method);
            // Pixel centres map to clip space as (9 + .5) / 8 - 1 = .19, so this one lies within a
            // half size of .25 and inside the triangle.
            EXPECT_THAT(pixels.at(9, 9), expected);
            // Its centre is at y = -.44, below the triangle's edge at -.4 and below the line and
            // the point.
            EXPECT_EQ(pixels.at(8, 4), blue);
            // At x = -.31 it is covered by the triangle and by the line, which reaches to -.5, but
            // it lies outside the point's half size of .25.
            EXPECT_EQ(pixels.at(5, 7) == blue, method == QozMesh_Points);
        }
}

TEST_F(Shader, ShapesAndGradientsHaveTheirColoursInPlace)
{
    struct Probe {
        int x, y;
        Pixel expected;
    };
    const Retained three = colors({opaqueRed, opaqueGreen, opaqueBlue});
    // Probes are pixels of a 64 by 64 picture. For the first circle 13.5 pixels above the centre
    // is inside and 18.5 is outside; 13.5 both up and right is about 19.1 away, so outside too. In
    // the three-colour linear gradient, x = 19 lies .219 of the way from red to green, which
    // smoothstep turns into .123: 31 of 255 green and 224 red. The colour (2, .5, -1, .5) is
    // clamped after premultiplying, as 2 * .5 still gives 255.
    const std::pair<QozShader, std::vector<Probe>> cases[] = {
        {QozShader_makeUnlitCircleShader(opaqueRed, 1), {{32, 45, red}, {32, 50, transparent}, {45, 45, transparent}}},
        {QozShader_makeUnlitCircleShader(opaqueRed, -3), {{32, 47, {134, 0, 0, 134}}}},
        {QozShader_makeUnlitRoundedRectangleShader(opaqueRed, 1, 0, 1),
         {{32, 32, red}, {46, 46, red}, {17, 17, red}, {49, 32, transparent}, {32, 14, transparent}}},
        {QozShader_makeUnlitRoundedRectangleShader(opaqueRed, 1, 1, 2),
         {{38, 46, red}, {46, 32, red}, {46, 46, transparent}, {17, 17, transparent}}},
        {QozShader_makeLinearGradientShader(three, {-.5, 0}, {.5, 0}, -1),
         {{3, 9, red}, {19, 9, {224, 31, 0}}, {32, 60, green}, {60, 9, blue}}},
        {QozShader_makeLinearGradientShader(three, {0, 0}, {0, 0}, 0), {{3, 3, red}, {60, 60, red}}},
        {QozShader_makeLinearGradientShader(colors({{2, .5, -1, .5}}), {}, {1, 1}, 0), {{9, 9, {255, 63, 0, 127}}}},
        {QozShader_makeLinearGradientShader(colors({{1, 1, 1, 0}}), {}, {1, 1}, 10), {{9, 9, transparent}}},
        {QozShader_makeLinearGradientShader(nullptr, {}, {1, 1}, 10), {{9, 9, transparent}}},
        {QozShader_makeRadialGradientShader(three, {0, 0}, 1, 2, 1, 0),
         {{32, 32, red}, {47, 32, green}, {32, 63, green}, {0, 0, blue}}},
        {QozShader_makeRadialGradientShader(three, {0, 0}, -1, 1, 1, 0), {{9, 9, blue}}},
    };
    for (const auto &c : cases) {
        const Pixels pixels = render(c.first);
        // The shaders have no distinct label here, so the position in the table identifies the
        // failing case.
        for (const auto &[x, y, expected] : c.second)
            EXPECT_THAT(pixels.at(x, y), Near(expected, 6)) << "case " << &c - cases << " at " << x << ", " << y;
    }
}

TEST_F(Shader, GradientNoiseIsEvenGrainAroundTheColour)
{
    // The second width is odd and no power of two, so a pattern tied to the row length would show
    // up differently.
    for (auto [width, height] : {std::pair{1024, 768}, {419, 372}}) {
        const Pixels pixels =
            render(QozShader_makeLinearGradientShader(colors({{.5, .5, .5, 1}}), {}, {}, 10), width, height);
        for (uint8_t Pixel::*channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            // Of values spread evenly from -1 to 1 the mean is 0, the mean square a third, and the mean product of
            // unrelated ones 0.
            const auto value = [&](int index) { return pixels.all[index].*channel / 127.5 - 1; };
            const auto mean = [](auto term) {
                // Even with the largest offset, 2 * width, the highest index stays inside the
                // picture: 99,999 + 838 is below 419 * 372 = 155,868.
                constexpr int count = 100'000;
                double sum = 0;
                for (int index = 0; index < count; ++index)
                    sum += term(index);
                return sum / count;
            };
            EXPECT_NEAR(mean(value), 0, .02);
            // Offset 0 multiplies each value by itself and gives the mean square. The others
            // compare a pixel with neighbours along its row and, from `width` on, in the rows
            // after it, where repetition would show as a mean away from 0.
            for (int offset : {0, 1, 2, 5, width, width + 1, 2 * width})
                EXPECT_NEAR(mean([&](int i) { return value(i) * value(i + offset); }), offset ? 0 : 1. / 3, .02)
                    << "offset " << offset << " at width " << width;
        }
    }
}

TEST_F(Shader, IsKnownToBeOpaqueOnlyWhileItsColourIs)
{
    const Retained shader{QozShader_makeUnlitColorShader(opaqueRed)};
    EXPECT_TRUE(QozShader_isOpaque(shader));
    QozShader_setUniform_QozColor(shader, "color", {1, 0, 0, .99});
    EXPECT_FALSE(QozShader_isOpaque(shader));
    // An opaque colour isn't enough here, because the picture around the circle is transparent.
    EXPECT_FALSE(QozShader_isOpaque(Retained{QozShader_makeUnlitCircleShader(opaqueRed, 1)}));
    EXPECT_TRUE(QozShader_isOpaque(Retained{QozShader_makeLinearGradientShader(colors({opaqueRed}), {}, {}, 1)}));
}

TEST_F(Shader, UniformsOfEveryTypeAndTheNoiseTablesReachTheProgram)
{
    // Each of the four pixels takes another branch, as their centres are at x = .5, 1.5, 2.5 and
    // 3.5. `texel` is the centre of the second texel in the first row of a texture 256 wide and
    // high.
    QozShader shader = makeCustom(R"(
        uniform sampler2D missing, image, perlinTexture, gradTexture;
        uniform bool flag; uniform int count; uniform float reals[2]; uniform vec2 two; uniform vec3 three;
        void main() {
            vec2 texel = vec2(1.5, .5) / 256.;
            gl_FragColor = gl_FragCoord.x < 1. ? vec4(float(flag), float(count) / 255., reals[1], two.y + three.z)
                         : gl_FragCoord.x < 2. ? texture2D(image, vec2(.5)) + texture2D(missing, texel)
                         : gl_FragCoord.x < 3. ? texture2D(perlinTexture, texel) : texture2D(gradTexture, texel);
        })");
    // A null image has to sample as zero: it is added to the green image, and the sum must still
    // be green.
    QozShader_setUniform_QozImage(shader, "missing", nullptr);
    // The integer set next replaces this image under the same name, so a value may change its
    // type.
    QozShader_setUniform_QozImage(shader, "count", makeImage(1, {red}));
    QozShader_setUniform_QozInteger(shader, "count", 7);
    QozShader_setUniform_QozImage(shader, "image", makeImage(1, {green}));
    QozShader_setUniform_QozBoolean(shader, "flag", true);
    QozShader_setUniform_QozReal(shader, "reals[1]", .2);
    QozShader_setUniform_QozPoint2d(shader, "two", {0, .2});
    QozShader_setUniform_QozPoint3d(shader, "three", {0, 0, .4});
    // The permutation takes 0 to 151, and 1 + 151 to 182: gradients 6 of 16 and 22 of 32.
    EXPECT_THAT(render(shader, 4, 1).all,
                ElementsAre(Pixel{255, 7, 51, 153}, green, Pixel{0, 64, 128, 182}, Pixel{0, 0, 64, 128}));
}

TEST_F(Shader, AValueThatAnotherContextSetFirstStillTakesEffect)
{
    // Uniform values belong to a program in GL, so what was sent on one context says nothing about
    // the other. Blue is first sent on the second context while the first still has red; skipping
    // it as already sent would leave the last picture red.
    const KeptContext first, second;
    const Retained onFirst{QozImageRenderer_make(first)}, onSecond{QozImageRenderer_make(second)};
    const Retained redShader{QozShader_makeUnlitColorShader(opaqueRed)};
    const Retained blueShader{QozShader_makeUnlitColorShader(opaqueBlue)};
    const platform::GlScope scope{first};
    discard(QozImageRenderer_draw(onFirst, redShader, 1, 1, {}));
    discard(QozImageRenderer_draw(onSecond, blueShader, 1, 1, {}));
    EXPECT_THAT(Pixels{QozImageRenderer_draw(onFirst, blueShader, 1, 1, {})}.all, ElementsAre(blue));
}

TEST_F(Shader, FailuresAreLoggedByNameAndLeaveItUsable)
{
    // One case for each stage that can fail: compiling, linking a function that is declared but
    // has no body, and a shader with no source.
    const std::pair<QozShader, Matcher<std::string>> cases[] = {
        {makeCustom("void main() { nonsense; }"), AllOf(HasSubstr("compile 'Custom'"), HasSubstr("nonsense"))},
        {makeCustom("void lost(); void main() { lost(); }"), AllOf(HasSubstr("link 'Custom'"), HasSubstr("lost"))},
        {QozShader_make("Empty"), HasSubstr("Failed to get attribute locations.")},
    };
    for (const auto &[shader, expected] : cases) {
        const Retained held{shader};
        // The second attempt must report the same failure again instead of passing over it
        // silently.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(logOf([&] { EXPECT_EQ(renderShader(held, 1, 1, {}), nullptr); }), expected);
    }

    const Retained circle{QozShader_makeUnlitCircleShader(opaqueRed, 1)};
    EXPECT_THAT(logOf([&] { drawPrimitive(circle, QozMesh_Points); }),
                HasSubstr("'Circle Shader' doesn't have a program for inputPrimitiveMode 'points'."));
    // Asking for an unsupported primitive must not spoil the shader for the one it has.
    EXPECT_EQ(render(circle).at(32, 32), red);
}

TEST_F(Shader, JsonNamesOnlyLiveShaders)
{
    Retained shader{QozShader_make("Mine")};
    const std::string text = takeString(QozShader_getString(shader));
    EXPECT_EQ(QozShader_makeFromString(text.c_str()), shader.get());
    // Text without a pointer gives the default shader. Comparing addresses works because each call
    // returns the same default object.
    EXPECT_EQ(QozShader_makeFromString("{}"), QozShader_makeDefaultShader());
    EXPECT_EQ(QozShader_makeFromString(takeString(QozShader_getString(QozShader_makeDefaultShader())).c_str()),
              QozShader_makeDefaultShader());
    // The text was taken while the shader lived, so it now names an object that is gone.
    shader.reset();
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozShader_makeFromString(text.c_str()), nullptr); }), HasSubstr("no shader"));
}
