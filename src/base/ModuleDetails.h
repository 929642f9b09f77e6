// The metadata text that every module exports.
#pragma once

#include <array>
#include <cstddef>

/// Defines `<Module>__moduleDetails`. The text may be laid out over several lines; it is exported as one.
#define QOZ_MODULE_DETAILS(Module, text)                                                                               \
    static constexpr auto Module##_detailsText = qoz::joinLines(text);                                                 \
    extern "C" {                                                                                                       \
    const char *Module##__moduleDetails = Module##_detailsText.data();                                                 \
    }                                                                                                                  \
    static_assert(true)

namespace qoz {

/// `text` with one blank in place of each line break and the indentation after it.
template <size_t Size>
consteval std::array<char, Size> joinLines(const char (&text)[Size])
{
    std::array<char, Size> line{};
    size_t length = 0;
    bool isIndentation = false;
    for (char c : text) {
        if (isIndentation && c == ' ')
            continue;
        isIndentation = c == '\n';
        line[length++] = isIndentation ? ' ' : c;
    }
    return line;
}

} // namespace qoz
