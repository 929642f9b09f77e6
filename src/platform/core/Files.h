// Making and moving files without ever losing one.
#pragma once

#include <filesystem>

namespace qoz::platform {

/// A name in the user's temporary folder that nobody can guess. No file is made.
std::filesystem::path uniqueTemporaryPath();

/// Also from one file system to another. A file at `destination` is replaced only by the complete new one, and after a
/// failure both are as they were.
[[nodiscard]] std::error_code moveFile(const std::filesystem::path &source, const std::filesystem::path &destination);

} // namespace qoz::platform
