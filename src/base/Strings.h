// Formatting, and the malloc'd strings in which the C interfaces hand over text.
#pragma once

#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace qoz {

struct Free {
    void operator()(void *block) const { std::free(block); }
};

/// Owns a string that a C interface left to its caller to free.
using CString = std::unique_ptr<char, Free>;

/// A terminated copy that the caller frees.
char *copyString(std::string_view text);

/// Frees `text` and returns what it said; null says nothing.
std::string takeString(char *text);

/// While it lives, this thread writes and reads numbers as the C locale does, whatever the user's is.
class StandardLocale {
public:
    StandardLocale();
    StandardLocale(const StandardLocale &) = delete;
    StandardLocale &operator=(const StandardLocale &) = delete;
    ~StandardLocale();

private:
    locale_t _previous;
};

/// Both format in the standard locale.
[[gnu::format(printf, 1, 2)]] std::string format(const char *pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char *pattern, va_list values);

/// `text`, or `fallback` in place of null.
constexpr const char *orElse(const char *text, const char *fallback = "")
{
    return text ? text : fallback;
}

} // namespace qoz
