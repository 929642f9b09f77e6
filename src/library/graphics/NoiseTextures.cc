/*
 * Builds two 256 × 256 lookup textures from one permutation table; they differ in the function
 * that turns a permuted index into a texel. Each is made once, at the first request, and its name
 * then stays in a static, so a GL context must be current at that first call.
 */
#include "library/graphics/NoiseTextures.h"

#include "base/NoisePermutation.h"
#include "platform/gl/OpenGl.h"

#include <array>
#include <vector>

namespace qoz {
namespace {

constexpr int side = 256;

/// Red, green, blue, alpha.
using Texel = std::array<uint8_t, 4>;

constexpr uint8_t encode(int component)
{
    // -1, 0 and 1 become 0, 64 and 128.
    return component * 64 + 64;
}

Texel perlinTexel(uint8_t index)
{
    constexpr int gradients[16][3] = {{0, 1, 1},  {0, 1, -1},  {0, -1, 1}, {0, -1, -1}, {1, 0, 1},  {1, 0, -1},
                                      {-1, 0, 1}, {-1, 0, -1}, {1, 1, 0},  {1, -1, 0},  {-1, 1, 0}, {-1, -1, 0},
                                      {1, 0, -1}, {-1, 0, -1}, {0, -1, 1}, {0, 1, 1}};
    const auto [x, y, z] = gradients[index % 16];
    return {encode(x), encode(y), encode(z), index};
}

/// Two bits of the index say which component is 0, and the three below them give the signs of the others.
Texel gradTexel(uint8_t index)
{
    Texel texel;
    int signBit = 3;
    // A component that is 0 uses up no sign bit. Index 13, binary 01101, has 0 in component 1, and
    // its low bits 1, 0, 1 make the whole -1, 0, 1, -1 before encoding.
    for (int component = 0; component < 4; ++component)
        texel[component] = encode(component == index / 8 % 4 ? 0 : (index >> --signBit & 1) ? -1 : 1);
    return texel;
}

GLuint makeTexture(Texel (*texelFor)(uint8_t))
{
    std::vector<Texel> texels;
    for (const uint8_t rowOffset : noisePermutation)
        for (int column = 0; column < side; ++column)
            texels.push_back(texelFor(noisePermutation[(column + rowOffset) % side]));

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Filtering would blend unrelated gradients, and the default minifying filter needs mipmaps,
    // which aren't made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFinish();
    return texture;
}

} // namespace

uint32_t perlinTexture()
{
    static const GLuint texture = makeTexture(perlinTexel);
    return texture;
}

uint32_t gradTexture()
{
    static const GLuint texture = makeTexture(gradTexel);
    return texture;
}

} // namespace qoz
