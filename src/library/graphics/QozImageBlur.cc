/*
 * Blurs an image by drawing it repeatedly through two shaders, one for each direction, on a
 * context that the blur keeps. Each pass draws its source into a new image, which becomes the
 * source of the next. The radius, rounded up, is the number of vertical and horizontal pairs. A
 * null image runs through the remaining passes and comes out as null.
 */
#include "library/graphics/QozImageBlur.h"

#include "library/graphics/Glsl.h"
#include "library/graphics/QozImageRenderer.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozImageBlur, R"({ "title" : "QozImageBlur", "dependencies" : [ "QozImageRenderer" ] })");

namespace {

constexpr QozReal leastRadius = .0001;

/// No image is wider, and every pixel of radius costs two passes.
constexpr QozReal greatestRadius = UINT16_MAX;

QozShader makePassShader(const char *name, QozPoint2d direction)
{
    QozShader shader = QozShader_make(name);
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr, glsl::blurFragment);
    QozShader_setUniform_QozPoint2d(shader, "direction", direction);
    return shader;
}

} // namespace

struct QozImageBlurInternal {
    const Retained<QozShader> vertical{makePassShader("Gaussian Blur Shader (Vertical)", {0, 1})};
    const Retained<QozShader> horizontal{makePassShader("Gaussian Blur Shader (Horizontal)", {1, 0})};
    // Declared before the renderer, which is made from it and has to be destroyed first.
    const KeptContext context;
    const Retained<QozImageRenderer> renderer{QozImageRenderer_make(context)};

    /// Null for null. A `source` that nobody holds is destroyed.
    QozImage pass(QozShader shader, QozImage source, uint64_t inset) const
    {
        if (!source)
            return nullptr;
        const uint64_t width = source->pixelsWide + 2 * inset, height = source->pixelsHigh + 2 * inset;
        QozShader_setUniform_QozImage(shader, "texture", source);
        QozShader_setUniform_QozPoint2d(shader, "size", {static_cast<float>(width), static_cast<float>(height)});
        QozShader_setUniform_QozReal(shader, "inset", static_cast<QozReal>(inset));
        QozImage result = QozImageRenderer_draw(renderer, shader, width, height, QozImage_getColorDepth(source));
        // Ends the shader's hold on the source, so that an intermediate image goes once it has
        // been drawn. The depth must be read before this.
        QozShader_setUniform_QozImage(shader, "texture", nullptr);
        return result;
    }
};

QozImageBlur QozImageBlur_make()
{
    return registered(new QozImageBlurInternal, "blur", QozImageBlur_free);
}

void QozImageBlur_free(void *blur)
{
    delete static_cast<QozImageBlur>(blur);
}

QozImage QozImageBlur_blur(QozImageBlur blur, QozImage image, QozReal radius, QozBoolean expandBounds)
{
    radius = QozReal_clamp(radius, 0, greatestRadius);
    if (radius < leastRadius)
        return image;

    const platform::GlScope scope{blur->context};
    // A radius of 2.3 makes 3 pairs, so 6 draws. With `expandBounds` the first draw alone adds 3
    // pixels on every side, turning 100 × 50 into 106 × 56.
    const auto passCount = static_cast<uint64_t>(std::ceil(radius));
    for (uint64_t i = 0; i < passCount; ++i) {
        image = blur->pass(blur->vertical, image, expandBounds && i == 0 ? passCount : 0);
        image = blur->pass(blur->horizontal, image, 0);
    }
    return image;
}

QozImage QozImage_blur(QozImage image, QozReal radius)
{
    // The temporary holds the blur until the call has returned, and then lets it go.
    return QozImageBlur_blur(Retained{QozImageBlur_make()}, image, radius, false);
}
