/*
 * Resizes an image by drawing it with a shader that is given a scale and an offset for the
 * texture. coverage() works out how much of the output the image spans, and
 * QozImageResize_resize() turns that into the two uniforms.
 */
#include "library/graphics/QozImageResize.h"

#include "library/graphics/Glsl.h"

QOZ_MODULE_DETAILS(QozImageResize, R"({ "title" : "QozImageResize", "dependencies" : [ "QozImageRenderer" ] })");

namespace {

/// The share of the output's width and height that the image spans; more than 1 where it is cropped.
QozPoint2d coverage(QozImage image, QozSizingMode mode, QozInteger width, QozInteger height)
{
    if (mode != QozSizingMode_Fit && mode != QozSizingMode_Fill)
        return {1, 1};
    // For 200x100 pixels into 100x100 the ratios are .5 and 1. Fit takes .5 and spans {1, .5};
    // Fill takes 1 and spans {2, 1}.
    const float widthRatio = static_cast<float>(width) / static_cast<float>(image->pixelsWide);
    const float heightRatio = static_cast<float>(height) / static_cast<float>(image->pixelsHigh);
    const float ratio =
        mode == QozSizingMode_Fit ? std::min(widthRatio, heightRatio) : std::max(widthRatio, heightRatio);
    return {ratio / widthRatio, ratio / heightRatio};
}

} // namespace

QozShader QozImageResize_makeShader()
{
    QozShader shader = QozShader_make("Resize Image Shader");
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr, qoz::glsl::resizeFragment);
    return shader;
}

QozImage QozImageResize_resize(QozImage image, QozShader shader, QozImageRenderer renderer, QozSizingMode mode,
                               QozInteger width, QozInteger height)
{
    if (!image || !shader)
        return nullptr;
    const auto [x, y] = coverage(image, mode, width, height);

    // Held throughout, since other threads may resize with the same shader.
    std::lock_guard lock{shader->lock};
    QozShader_setUniform_QozImage(shader, "texture", image);
    QozShader_setUniform_QozPoint2d(shader, "scale", {1 / x, 1 / y});
    // Centres the image: a span of .5 leaves .25 on either side, and one of 2 gives -.5, cropping
    // both sides alike.
    QozShader_setUniform_QozPoint2d(shader, "offset", {(1 - x) / 2, (1 - y) / 2});
    return QozImageRenderer_draw(renderer, shader, width, height, QozImage_getColorDepth(image));
}
