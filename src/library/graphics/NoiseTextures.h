// The tables for Perlin noise that a program gets by declaring `perlinTexture` or `gradTexture`.
#pragma once

#include <cstdint>

namespace qoz {

/// Both are 256 × 256, made on the current context when first asked for, and never deleted. A texel holds a gradient,
/// each component as 64 × value + 64: here in three dimensions, followed by the permuted index that chose it.
uint32_t perlinTexture();

/// In four dimensions.
uint32_t gradTexture();

} // namespace qoz
