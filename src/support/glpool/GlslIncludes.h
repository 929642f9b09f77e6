// The include modules that GLSL texts may name.
#pragma once

#include <string>
#include <string_view>

namespace qoz {

/// `source` with each module in place of the first `include(name)` that names it. A directive that names no module is
/// left for the compiler to complain of.
std::string resolveGlslIncludes(std::string_view source);

} // namespace qoz
