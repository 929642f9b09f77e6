/*
 * Describes the two colour depths for the enumeration machinery, and chooses a texture's internal
 * format from the layout of its pixels and a depth.
 */
#include "library/graphics/QozImageColorDepth.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlConstants.h"

using namespace qoz;

constexpr Enumerator<QozImageColorDepth> rows[] = {
    {QozImageColorDepth_8, "8bpc", "8 bits per channel"},
    {QozImageColorDepth_16, "16bpc", "16 bits per channel"},
};
constexpr Enumeration<QozImageColorDepth> colorDepths{rows, {{}, "", "0 bits per channel"}};

QOZ_DEFINE_ENUMERATION(QozImageColorDepth, colorDepths, R"({
    "title" : "Image Color Depth", "description" : "An image's color bit-depth", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozImageColorDepth", "QozText", "QozGlPool" ] })");

uint32_t QozImageColorDepth_getGlInternalFormat(uint32_t baseFormat, QozImageColorDepth depth)
{
    // Whatever isn't 16 bits is treated as 8.
    const bool isDeep = depth == QozImageColorDepth_16;
    switch (baseFormat) {
    case GL_RGB:
    case GL_BGR:
    case GL_YCBCR_422_APPLE:
        // Formats without alpha share a case. Blue-first order and YCbCr packing concern the
        // pixels being uploaded, not how the texture stores them.
        return isDeep ? GL_RGB16F_ARB : GL_RGB;
    case GL_RGBA:
    case GL_BGRA:
        return isDeep ? GL_RGBA16F_ARB : GL_RGBA;
    case GL_LUMINANCE:
        return isDeep ? GL_LUMINANCE16F_ARB : GL_LUMINANCE8;
    case GL_LUMINANCE_ALPHA:
        return isDeep ? GL_LUMINANCE_ALPHA16F_ARB : GL_LUMINANCE8_ALPHA8;
    default:
        // GL_DEPTH_COMPONENT, for one, ends up here and gets GL_RGB at either depth.
        QOZ_LOG("Error: Unknown baseFormat %x (%s)", baseFormat, glConstantName(baseFormat).c_str());
        return GL_RGB;
    }
}
