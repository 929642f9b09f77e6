/*
 * Recolours an image on the GPU. The colours become a strip image, which a fragment shader
 * receives together with the source, and renderShader() draws the result at the source's size and
 * colour depth.
 */
#include "library/graphics/QozImageMapColors.h"

#include "library/graphics/Glsl.h"
#include "library/graphics/GradientStrip.h"
#include "library/graphics/QozImageRenderer.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozImageMapColors, R"({ "title" : "QozImageMapColors", "dependencies" : [ "QozImageRenderer" ] })");

namespace {

/// Unlike in a gradient, a component outside 0 to 1 wraps around.
uint8_t wrapToByte(float component)
{
    // Narrowing to a byte keeps the low eight bits: 1.5 becomes 382 and then 126, and -0.5 becomes
    // -127 and then 129.
    return static_cast<uint8_t>(static_cast<int32_t>(QozReal_clamp(component * 255, INT32_MIN, INT32_MAX)));
}

} // namespace

QozImage QozImage_mapColors(QozImage image, QozList_QozColor colors, QozReal amount)
{
    if (!image || items(colors).empty())
        return image;
    QozImage strip = makeGradientStrip(items(colors), wrapToByte);
    if (!strip)
        return nullptr;

    QozShader shader = QozShader_make("Map Image Colors Shader");
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr, glsl::mapColorsFragment);
    QozShader_setUniform_QozImage(shader, "gradientStrip", strip);
    QozShader_setUniform_QozImage(shader, "image", image);
    // Taken from the strip, so that the shader's count matches the image it samples.
    QozShader_setUniform_QozReal(shader, "gradientCount", static_cast<QozReal>(strip->pixelsWide));
    QozShader_setUniform_QozReal(shader, "amount", amount);
    return renderShader(shader, image->pixelsWide, image->pixelsHigh, QozImage_getColorDepth(image));
}
