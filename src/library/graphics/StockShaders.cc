/*
 * Builds the stock shaders by pairing GLSL sources with the primitives they can draw and then
 * filling in their uniforms. The public makers start from makeForTriangles, directly or through
 * makeForAllPrimitives, which adds sources for points and lines; small helpers then set the
 * uniforms that several shaders have in common. Gradients pick their fragment source by the
 * colours they get, and their positions and noise are set afterwards, whichever was picked.
 * Several inputs are clamped or rescaled on the way to their uniforms. Only the default shader is
 * kept between calls.
 */
#include "library/graphics/StockShaders.h"

#include "library/graphics/Glsl.h"
#include "library/graphics/GradientStrip.h"

using namespace qoz;

namespace {

constexpr QozColor white{1, 1, 1, 1};
constexpr QozReal defaultShininess = .9;

// Adds a single source, for individual triangles and without a geometry stage, so a shader that
// goes no further than this has none for points or lines.
QozShader makeForTriangles(const char *name, const char *fragment, const char *vertex = glsl::defaultVertex)
{
    QozShader shader = QozShader_make(name);
    QozShader_addSource(shader, QozMesh_IndividualTriangles, vertex, nullptr, fragment);
    return shader;
}

/// Points and lines become pairs of triangles, and are coloured as those are.
QozShader makeForAllPrimitives(const char *name, const char *fragment, const char *triangleVertex = glsl::defaultVertex)
{
    QozShader shader = makeForTriangles(name, fragment, triangleVertex);
    for (auto [method, geometry] : {std::pair{QozMesh_Points, "#version 120\ninclude(trianglePoint)"},
                                    {QozMesh_IndividualLines, "#version 120\ninclude(triangleLine)"}}) {
        // The caller's vertex source serves triangles only. Points and lines take geometryVertex
        // instead, because a geometry stage follows it and puts out the two triangles declared
        // below.
        QozShader_addSource(shader, method, glsl::geometryVertex, geometry, fragment);
        QozShader_setExpectedOutputPrimitiveCount(shader, method, 2);
    }
    return shader;
}

// Hands back the shader it was given, so that it can wrap a maker's call. Makers that refuse a
// null image do so before they get here.
QozShader withImage(QozShader shader, QozImage image, QozReal alpha)
{
    QozShader_setUniform_QozImage(shader, "texture", image);
    QozShader_setUniform_QozReal(shader, "alpha", alpha);
    return shader;
}

QozShader withHighlight(QozShader shader, QozColor color, QozReal shininess)
{
    QozShader_setUniform_QozColor(shader, "specularColor", color);
    // The power rises steeply towards a shininess of 1: 0 gives about 1, .9 gives 1 / .1001, about
    // 10, and 1 gives 10000. The extra .0001 keeps the divisor from being zero at 1.
    QozShader_setUniform_QozReal(shader, "specularPower", 1 / (1.0001 - shininess));
    return shader;
}

const char *imageVertex(bool flip)
{
    return flip ? glsl::flippedVertex : glsl::defaultVertex;
}

QozShader makeForRectangleTexture(const char *name, QozImage image, QozReal alpha, bool flip)
{
    // Checked first because the image's size is read below, and so that no shader is made in vain.
    if (!image)
        return nullptr;
    QozShader shader = withImage(makeForTriangles(name, glsl::rectangleImageFragment, imageVertex(flip)), image, alpha);
    // Rectangle textures are addressed in pixels and not from 0 to 1, so the fragment source needs
    // the size.
    QozShader_setUniform_QozPoint2d(shader, "textureSize",
                                    {static_cast<float>(image->pixelsWide), static_cast<float>(image->pixelsHigh)});
    return shader;
}

QozShader makeShape(const char *name, const char *fragment, QozColor color, QozReal sharpness)
{
    QozShader shader = makeForTriangles(name, fragment);
    shader->shapeScale = .5;
    QozShader_setUniform_QozColor(shader, "color", color);
    QozShader_setUniform_QozReal(shader, "sharpness", QozReal_clamp(sharpness, 0, 1));
    return shader;
}

void setNoiseAmount(QozShader shader, QozReal amount)
{
    // An amount of 1 becomes .1. Negative amounts become 0, and so does a non-number, since fmax
    // then returns its other argument.
    QozShader_setUniform_QozReal(shader, "noiseAmount", std::fmax(amount / 10, 0));
}

uint8_t clampToByte(float component)
{
    // Truncates and does not round: .5 * 255 = 127.5 becomes 127. The clamp comes first because
    // converting a value outside the byte's range is undefined.
    return static_cast<uint8_t>(QozReal_clamp(component * 255, 0, 255));
}

/// The colour has the eight bits a channel that it would have in a strip.
QozShader makeOneColorGradient(const char *name, QozColor color)
{
    const auto quantize = [](float component) { return static_cast<float>(clampToByte(component)) / 255; };
    const auto [r, g, b, a] = QozColor_premultiply(color);
    // The test uses the quantized alpha, so an alpha below 1 / 255 already selects the invisible
    // source.
    QozShader shader = makeForTriangles(name, quantize(a) > 0 ? glsl::noisyColorFragment : glsl::invisibleFragment);
    shader->alphaUniform = "color";
    // Premultiplied before it was quantized, and appended as it is: red 1 with alpha .5 arrives as
    // 127 / 255.
    shader->uniforms.push_back({"color", QozColor{quantize(r), quantize(g), quantize(b), quantize(a)}});
    return shader;
}

// A single colour needs no strip and so no image. Without a strip the result is still a shader and
// not null, so the callers can set their uniforms on it unconditionally.
QozShader makeGradient(const char *name, std::span<const QozColor> colors, const char *positionSource)
{
    if (colors.size() == 1)
        return makeOneColorGradient(name, colors[0]);
    QozImage strip = makeGradientStrip(colors, clampToByte);
    if (!strip)
        return makeForTriangles(name, glsl::invisibleFragment);

    // The position source is the part in which linear and radial gradients differ; it is appended
    // to the source they share.
    QozShader shader = makeForTriangles(name, (std::string{glsl::gradientFragment} + positionSource).c_str());
    QozShader_setUniform_QozImage(shader, "gradientStrip", strip);
    QozShader_setUniform_QozReal(shader, "gradientCount", static_cast<QozReal>(colors.size()));
    return shader;
}

QozPoint2d toTextureCoordinates(QozPoint2d point)
{
    // Maps −1 to 1 onto 0 to 1, so (-1, 0) becomes (0, .5). This is for points only: a length is
    // halved without the shift, as the radius is below.
    return {(point.x + 1) / 2, (point.y + 1) / 2};
}

} // namespace

QozShader QozShader_makeDefaultShader()
{
    // The initializer runs once, on the first call; concurrent first calls wait for it to finish.
    static const QozShader shader =
        neverFreed(makeForAllPrimitives("Default Shader (Checkerboard)", glsl::checkerboardFragment), "shader");
    return shader;
}

QozShader QozShader_makeUnlitColorShader(QozColor color)
{
    QozShader shader = makeForAllPrimitives("Color Shader (Unlit)", glsl::colorFragment, glsl::positionVertex);
    shader->needsOnlyPlacedPositions = true;
    shader->alphaUniform = "color";
    QozShader_setUniform_QozColor(shader, "color", color);
    return shader;
}

QozShader QozShader_makeUnlitImageShader(QozImage image, QozReal alpha)
{
    return withImage(makeForAllPrimitives("Image Shader (Unlit)", glsl::imageFragment), image, alpha);
}

QozShader QozShader_makeUnlitAlphaPassthruImageShader(QozImage image, bool flip)
{
    return withImage(makeForTriangles("Image Shader (Unlit, AlphaPassthru)", glsl::imageFragment, imageVertex(flip)),
                     image, 1);
}

QozShader QozShader_makeGlTextureRectangleShader(QozImage image, QozReal alpha)
{
    return makeForRectangleTexture("Image Shader (GL_TEXTURE_RECTANGLE)", image, alpha, false);
}

QozShader QozShader_makeGlTextureRectangleAlphaPassthruShader(QozImage image, bool flip)
{
    return makeForRectangleTexture("Image Shader (GL_TEXTURE_RECTANGLE, AlphaPassthru)", image, 1, flip);
}

QozShader QozShader_makeUnlitCircleShader(QozColor color, QozReal sharpness)
{
    return makeShape("Circle Shader", glsl::circleFragment, color, sharpness);
}

QozShader QozShader_makeUnlitRoundedRectangleShader(QozColor color, QozReal sharpness, QozReal roundness,
                                                    QozReal aspect)
{
    QozShader shader = makeShape("Rounded Rectangle Shader", glsl::roundedRectangleFragment, color, sharpness);
    QozShader_setUniform_QozReal(shader, "roundness", QozReal_clamp(roundness, 0, 1));
    QozShader_setUniform_QozReal(shader, "aspect", aspect);
    return shader;
}

QozShader QozShader_makeLitColorShader(QozColor diffuseColor, QozColor highlightColor, QozReal shininess)
{
    QozShader shader = makeForAllPrimitives("Color Shader (Lit)", glsl::litColorFragment, glsl::litVertex);
    // The colour's uniform has another name here than in the unlit shader, and alphaUniform has to
    // follow it.
    shader->alphaUniform = "diffuseColor";
    QozShader_setUniform_QozColor(shader, "diffuseColor", diffuseColor);
    return withHighlight(shader, highlightColor, shininess);
}

QozShader QozShader_makeLitImageShader(QozImage image, QozReal alpha, QozColor highlightColor, QozReal shininess)
{
    if (!image)
        return nullptr;
    QozShader shader = makeForAllPrimitives("Image Shader (Lit)", glsl::litImageFragment, glsl::litVertex);
    return withHighlight(withImage(shader, image, alpha), highlightColor, shininess);
}

QozShader QozShader_makeLitImageDetailsShader(QozImage image, QozImage specularImage, QozImage normalImage,
                                              QozReal alpha)
{
    if (!image || !specularImage || !normalImage)
        return nullptr;
    QozShader shader =
        withImage(makeForAllPrimitives("Image Details Shader (Lit)", glsl::litImageDetailsFragment, glsl::litVertex),
                  image, alpha);
    QozShader_setUniform_QozImage(shader, "specularImage", specularImage);
    QozShader_setUniform_QozImage(shader, "normalImage", normalImage);
    return shader;
}

QozShader QozShader_make_QozColor(QozColor color)
{
    return QozShader_makeLitColorShader(color, white, defaultShininess);
}

QozShader QozShader_make_QozImage(QozImage image)
{
    // A null image comes back as a null shader, through the check in the function called here.
    return QozShader_makeLitImageShader(image, 1, white, defaultShininess);
}

QozShader QozShader_makeLinearGradientShader(QozList_QozColor colors, QozPoint2d start, QozPoint2d end,
                                             QozReal noiseAmount)
{
    QozShader shader = makeGradient("Linear Gradient Shader", items(colors), glsl::linearGradientPosition);
    QozShader_setUniform_QozPoint2d(shader, "start", toTextureCoordinates(start));
    QozShader_setUniform_QozPoint2d(shader, "end", toTextureCoordinates(end));
    setNoiseAmount(shader, noiseAmount);
    return shader;
}

QozShader QozShader_makeRadialGradientShader(QozList_QozColor colors, QozPoint2d center, QozReal radius, QozReal width,
                                             QozReal height, QozReal noiseAmount)
{
    QozShader shader = makeGradient("Radial Gradient Shader", items(colors), glsl::radialGradientPosition);
    QozShader_setUniform_QozPoint2d(shader, "center", toTextureCoordinates(center));
    // The quad is 2 wide in the caller's units and 1 wide in texture coordinates, so a radius of 1
    // becomes .5. A negative radius becomes 0.
    QozShader_setUniform_QozReal(shader, "radius", std::fmax(radius / 2, 0));
    // Texture coordinates run from 0 to 1 both ways and so hide the quad's shape; 200 wide and 100
    // high gives (1, .5).
    QozShader_setUniform_QozPoint2d(shader, "scale", {1, static_cast<float>(height / width)});
    setNoiseAmount(shader, noiseAmount);
    return shader;
}

QozShader QozShader_makeFrostedGlassShader()
{
    QozShader shader = makeForAllPrimitives("Shade with Frosted Glass", glsl::frostedGlassFragment);
    shader->noDepthWrite = true;
    // Shaders share programs, so a uniform that was never set would have another shader's value.
    QozShader_setFrostedGlassShaderValues(shader, {}, 0, 0, 0, 1, 0, 1);
    return shader;
}

// The maker calls this for its starting values, so a uniform added here gets one as well.
void QozShader_setFrostedGlassShaderValues(QozShader shader, QozColor color, QozReal brightness, QozReal noiseTime,
                                           QozReal noiseAmount, QozReal noiseScale, QozReal chromaticAberration,
                                           QozInteger iterations)
{
    // Brightness scales the premultiplied colour but not its alpha: red .8, alpha .5 and
    // brightness 2 give a gain of 1, so red stays .8 and alpha .5.
    const auto gain = static_cast<float>(brightness * color.a);
    QozShader_setUniform_QozPoint4d(shader, "color", {color.r * gain, color.g * gain, color.b * gain, color.a});
    QozShader_setUniform_QozReal(shader, "noiseTime", noiseTime);
    setNoiseAmount(shader, noiseAmount);
    // The scale is inverted, so 4 becomes .25; makeNonzero keeps a scale of 0 from being divided
    // by.
    QozShader_setUniform_QozReal(shader, "noiseScale", 1 / QozReal_makeNonzero(noiseScale));
    QozShader_setUniform_QozReal(shader, "chromaticAberration", QozReal_clamp(chromaticAberration, 0, 2));
    QozShader_setUniform_QozInteger(shader, "iterations", std::max<QozInteger>(iterations, 1));
}
