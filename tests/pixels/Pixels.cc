/*
 * Copies an image's pixels into a vector that tests can index, and makes images from such vectors.
 * The matcher compares channel by channel, since drawn colours may be off by a little.
 */
#include "pixels/Pixels.h"

#include "platform/gl/OpenGl.h"

namespace qoz::test {
namespace {

MATCHER_P2(IsWithin, tolerance, of, "")
{
    const auto isClose = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return isClose(arg.r, of.r) && isClose(arg.g, of.g) && isClose(arg.b, of.b) && isClose(arg.a, of.a);
}

} // namespace

std::ostream &operator<<(std::ostream &stream, Pixel pixel)
{
    return stream << format("(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
}

testing::Matcher<Pixel> Near(Pixel expected, int tolerance)
{
    return IsWithin(tolerance, expected);
}

Pixels::Pixels(QozImage image)
{
    const Retained held{image};
    const auto *pixels = reinterpret_cast<const Pixel *>(QozImage_getBuffer(image, GL_RGBA));
    if (!pixels) {
        ADD_FAILURE() << "There are no pixels to read.";
        return;
    }
    width = static_cast<int>(image->pixelsWide);
    height = static_cast<int>(image->pixelsHigh);
    all.assign(pixels, pixels + image->pixelsWide * image->pixelsHigh);
}

Pixel Pixels::at(int x, int y) const
{
    // The -1 becomes a huge unsigned index, which makes `at` throw. Without the check, x = -1 in
    // row 1 would read the last pixel of row 0.
    return all.at(x >= 0 && x < width ? y * width + x : -1);
}

Retained<QozImage> makeImage(int width, const std::vector<Pixel> &pixels)
{
    // The image uses this buffer after the call returns, so the copy lives on the heap until the
    // image's callback deletes it.
    auto *copy = new std::vector{pixels};
    return Retained{QozImage_makeFromBuffer(copy->data(), GL_RGBA, width, pixels.size() / width, QozImageColorDepth_8,
                                            [copy](void *) { delete copy; })};
}

} // namespace qoz::test
