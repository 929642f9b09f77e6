// Reading and making the pixels of images, for tests of anything that draws.
#pragma once

#include "harness/Harness.h"
#include "library/graphics/QozImage.h"

namespace qoz::test {

/// Premultiplied, 0 to 255.
struct Pixel {
    uint8_t r, g, b, a = 255;

    bool operator==(const Pixel &) const = default;
};

constexpr Pixel transparent{0, 0, 0, 0}, black{0, 0, 0}, white{255, 255, 255};
constexpr Pixel red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

std::ostream &operator<<(std::ostream &stream, Pixel pixel);

/// Matches a pixel whose every channel is within `tolerance` of the expected one.
testing::Matcher<Pixel> Near(Pixel expected, int tolerance = 2);

/// A copy of an image's pixels, bottom row first.
struct Pixels {
    /// An image that nobody holds is destroyed. Null fails the test.
    explicit Pixels(QozImage image);

    /// From the bottom left corner. Throws outside the image.
    Pixel at(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> all;
};

/// An image of `pixels`, bottom row first.
Retained<QozImage> makeImage(int width, const std::vector<Pixel> &pixels);

} // namespace qoz::test
