// Encodings of Unicode text, and which texts mean the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qoz::platform {

/// Nothing if `bytes` are not valid UTF-8.
std::optional<std::u16string> toUtf16(std::string_view bytes);

/// Half a surrogate pair becomes U+FFFD.
std::string toUtf8(std::u16string_view units);

/// `position`, or the one before it if it lies inside a surrogate pair.
size_t characterStart(std::u16string_view units, size_t position);

/// What is the same for texts that are canonically equivalent or differ only in the width of their characters. Keys
/// order their texts as the decomposed forms do, so that "é" comes after "e" and before "f".
std::u16string comparisonKey(std::u16string_view units);

/// The start and end of each run that is canonically equivalent to `sought`, in order. The runs do not overlap, and
/// never part a character from its combining marks.
std::vector<std::pair<size_t, size_t>> findEquivalents(std::u16string_view units, std::u16string_view sought);

} // namespace qoz::platform
