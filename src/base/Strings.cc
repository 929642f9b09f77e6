/*
 * Copies text into and out of malloc'd blocks, and formats under a per-thread C locale that is
 * restored on leaving the scope.
 */
#include "base/Strings.h"

#include <cstdio>
#include <new>

namespace qoz {

char *copyString(std::string_view text)
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (!copy)
        throw std::bad_alloc{};
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
}

std::string takeString(char *text)
{
    // The temporary owner lives until the result has been built, so the text is copied before it
    // is freed.
    return orElse(CString{text}.get());
}

StandardLocale::StandardLocale()
{
    // Made once and kept, as any thread may be using it.
    static const locale_t standard = newlocale(LC_ALL_MASK, "C", nullptr);
    _previous = uselocale(standard);
}

StandardLocale::~StandardLocale()
{
    uselocale(_previous);
}

std::string format(const char *pattern, ...)
{
    va_list values;
    va_start(values, pattern);
    std::string text = formatList(pattern, values);
    va_end(values);
    return text;
}

std::string formatList(const char *pattern, va_list values)
{
    const StandardLocale locale;
    char *text = nullptr;
    const int length = vasprintf(&text, pattern, values);
    // On failure `text` is undefined and must not be freed.
    return length < 0 ? std::string{} : std::string(CString{text}.get(), length);
}

} // namespace qoz
