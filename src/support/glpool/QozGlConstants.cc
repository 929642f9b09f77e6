/*
 * Turns a GL constant into the text of its own identifier through a switch, with hexadecimal
 * digits as the fallback, and offers the result as a std::string and as a C string.
 */
#include "support/glpool/QozGlConstants.h"

#include "base/Strings.h"
#include "platform/gl/OpenGl.h"

std::string qoz::glConstantName(uint32_t constant)
{
// `#constant` takes the argument's spelling before macro expansion while the case label gets its
// value, so NAME(GL_RGB) matches the number and returns "GL_RGB".
#define NAME(constant)                                                                                                 \
    case constant:                                                                                                     \
        return #constant

    // Two constants of equal value can't both be listed, since duplicate case labels don't
    // compile.
    switch (constant) {
        NAME(GL_TEXTURE_2D);
        NAME(GL_TEXTURE_RECTANGLE_ARB);

        NAME(GL_RED);
        NAME(GL_RGB);
        NAME(GL_BGR);
        NAME(GL_RGBA);
        NAME(GL_BGRA);
        NAME(GL_LUMINANCE);
        NAME(GL_LUMINANCE_ALPHA);
        NAME(GL_DEPTH_COMPONENT);
        NAME(GL_YCBCR_422_APPLE);

        NAME(GL_R16);
        NAME(GL_RGB8);
        NAME(GL_RGBA8);
        NAME(GL_RGB16);
        NAME(GL_RGBA16);
        NAME(GL_RGBA16I_EXT);
        NAME(GL_RGB16F_ARB);
        NAME(GL_RGBA16F_ARB);
        NAME(GL_RGBA32F_ARB);
        NAME(GL_LUMINANCE8);
        NAME(GL_LUMINANCE8_ALPHA8);
        NAME(GL_LUMINANCE16F_ARB);
        NAME(GL_LUMINANCE_ALPHA16F_ARB);
        NAME(GL_DEPTH_COMPONENT16);

        NAME(GL_ALREADY_SIGNALED);
        NAME(GL_CONDITION_SATISFIED);
        NAME(GL_TIMEOUT_EXPIRED);
        NAME(GL_WAIT_FAILED);
    default:
        // Padded to at least four digits: an unlisted 1 becomes "0x0001".
        return format("0x%04x", constant);
    }
#undef NAME
}

char *QozGl_stringForConstant(uint32_t constant)
{
    return qoz::copyString(qoz::glConstantName(constant));
}
