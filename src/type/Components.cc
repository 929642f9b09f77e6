/*
 * Converts a few floats to comma-separated text and back.
 */
#include "type/Components.h"

#include <cstdio>

namespace qoz::components {

std::array<float, 4> scan(const char *text, float fourth)
{
    const StandardLocale locale;
    std::array<float, 4> values{0, 0, 0, fourth};
    // Scanning stops at the first mismatch: "1, x, 3" with a `fourth` of 1 gives 1, 0, 0, 1.
    std::sscanf(text, "%20g, %20g, %20g, %20g", &values[0], &values[1], &values[2], &values[3]);
    return values;
}

std::string join(std::span<const float> values)
{
    std::string text;
    for (float value : values)
        text += format("%s%g", text.empty() ? "" : ", ", value);
    return text;
}

} // namespace qoz::components
