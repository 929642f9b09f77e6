// Prints the interprocess form of an image that is red below and half-transparent blue above, and keeps it available
// until the input ends.

#include "library/graphics/QozImage.h"
#include "platform/gl/OpenGl.h"

#include <cstdio>

int main()
{
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 128, 128};
    const qoz::Retained image{QozImage_makeFromBuffer(pixels, GL_RGBA, 1, 2, QozImageColorDepth_8, [](void *) {})};
    std::puts(qoz::takeString(QozImage_getInterprocessString(image)).c_str());
    std::fflush(stdout);
    std::getchar();
}
