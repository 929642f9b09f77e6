/*
 * Makes URLs out of paths and loose text, and takes URLs apart again. Normalizing leaves a text
 * with a scheme nearly as it is, and turns anything else into an absolute, escaped file URL. The
 * way back is a decoder shared by the path getter, the splitting into folder and name, and the
 * bundle test; it gives nothing for URLs of other schemes. General URLs are split by the HTTP
 * parser instead, whose parts stay escaped.
 */
#include "type/QozUrl.h"

#include "base/QozLog.h"
#include "platform/core/Process.h"
#include "type/QozOsStatus.h"

#include <http_parser.h>

#include <optional>

using namespace qoz;
namespace fs = std::filesystem;

QOZ_DEFINE_TYPE(QozUrl, R"({
    "title" : "URL", "description" : "Uniform Resource Locator.", "keywords" : [ "link" ], "version" : "1.0.0",
    "dependencies" : [ "CoreServices.framework", "QozInteger", "QozOsStatus", "QozText", "QozUrlParser" ] })");
QOZ_DEFINE_LIST(QozUrl);
QOZ_DEFINE_LIST_ORDER(QozUrl);

namespace {

constexpr std::string_view fileScheme = "file://";
constexpr size_t npos = std::string_view::npos;

// Changes ASCII letters alone and ignores the locale, so the bytes of UTF-8 characters pass
// through intact.
char lowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return lowerCase(c) >= 'a' && lowerCase(c) <= 'z';
}

// The parameter is unsigned on purpose: as signed values, the bytes of UTF-8 characters would be
// negative and count as control characters.
bool isBlankOrControl(unsigned char c)
{
    return c <= ' ';
}

bool hasScheme(std::string_view text)
{
    const size_t length = text.find("://", 2);
    const auto isAllowed = [](char c) { return isLetter(c) || (c >= '+' && c <= '\\'); };
    return length != npos && isLetter(text[0]) && std::ranges::all_of(text.substr(0, length), isAllowed);
}

std::string escape(std::string_view path)
{
    constexpr std::string_view reserved = "\"$&+,:;=?@#%";
    std::string escaped;
    // The percent sign is escaped too, so a file really named "a%20b" becomes "a%2520b" and
    // decodes to its own name. Slashes stay, as they separate folders.
    for (char c : path)
        escaped += isBlankOrControl(c) || reserved.find(c) != npos ? format("%%%02x", c) : std::string{c};
    return escaped;
}

std::optional<std::string> posixPath(std::string_view url)
{
    if (!url.starts_with(fileScheme))
        return std::nullopt;
    std::string path;
    for (size_t i = fileScheme.size(); i < url.size(); ++i) {
        char c = url[i];
        // An escape needs two characters after the sign; a "%4" at the very end is copied as it
        // stands. "%2F" gives 2 * 16 + 15 = 47, a slash.
        if (c == '%' && i + 2 < url.size()) {
            c = static_cast<char>(QozInteger_makeFromHexByte(url[i + 1]) * 16 + QozInteger_makeFromHexByte(url[i + 2]));
            i += 2;
        }
        // A decoded zero byte ends the path, just as it would end the C string made from it.
        if (c == '\0')
            break;
        path += c;
    }
    return path;
}

std::string homeFolder()
{
    return orElse(std::getenv("HOME"));
}

/// Where relative paths start. An application that the system launched works in the root folder, which is no use.
std::string baseFolder(bool isSave)
{
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (working == "/") {
        // Resolving the folder fails if it does not exist. Then the program is not laid out as a
        // bundle, and the working folder is used after all.
        const fs::path resources = fs::canonical(platform::executablePath().parent_path() / "../Resources", error);
        if (!error)
            return isSave ? homeFolder() + "/Desktop" : resources.string();
    }
    return working;
}

std::string fileUrl(const std::string &path, bool isSave)
{
    const std::string absolute = path.starts_with('/')   ? path
                                 : path.starts_with('~') ? homeFolder() + path.substr(1)
                                                         : baseFolder(isSave) + '/' + path;
    std::error_code error;
    // Resolves links and ".." but needs the file to exist. A file yet to be saved fails here and
    // keeps its unresolved absolute path.
    const fs::path resolved = fs::canonical(absolute, error);
    return std::string{fileScheme} + escape(error ? absolute : resolved.string());
}

QozInteger defaultPort(std::string_view scheme)
{
    return scheme == "http" ? 80 : scheme == "https" ? 443 : 0;
}

// Translates the common file errors; others keep their system number.
int32_t statusOf(std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return QozOsStatus_FileNotFound;
    return error == std::errc::filename_too_long ? QozOsStatus_BadFileName : error.value();
}

} // namespace

QozUrl QozUrl_makeFromJson(json_object *json)
{
    return registered(copyString(orElse(json::string(json))), "url", std::free);
}

json_object *QozUrl_getJson(QozUrl value)
{
    return json::makeString(orElse(value));
}

char *QozUrl_getSummary(QozUrl value)
{
    return copyString(abbreviate(value));
}

bool QozUrl_areEqual(QozUrl a, QozUrl b)
{
    return QozText_areEqual(a, b);
}

bool QozUrl_isLessThan(QozUrl a, QozUrl b)
{
    return QozText_isLessThan(a, b);
}

QozUrl QozUrl_normalize(QozText url, bool isSave)
{
    if (!url)
        return nullptr;
    // Only spaces are replaced in a text with a scheme, since escaping it fully would spoil its
    // separators and double the escapes it already has. A path goes through full escaping.
    std::string normal = hasScheme(url) ? replaceByte(url, ' ', "%20") : fileUrl(url, isSave);
    if (normal.ends_with('/'))
        normal.pop_back();
    return makeText(normal);
}

bool QozUrl_isRelativePath(QozText url)
{
    // The order matters: null and empty texts are ruled out before the first character is
    // compared.
    return url && *url && *url != '/' && *url != '~' && !hasScheme(url);
}

QozText QozUrl_escapePosixPath(QozText path)
{
    return makeText(escape(orElse(path)));
}

QozText QozUrl_getPosixPath(QozUrl url)
{
    // An optional keeps "not a file URL", which gives null, apart from a file URL with an empty
    // path.
    const auto path = posixPath(orElse(url));
    return path ? makeText(*path) : nullptr;
}

bool QozUrl_getParts(QozUrl url, QozText *scheme, QozText *user, QozText *host, QozInteger *port, QozText *path,
                     QozText *query, QozText *fragment)
{
    const std::string_view text = orElse(url);
    // Zeroed, so a field that the parser does not set reads as an empty part at offset 0.
    http_parser_url parsed{};
    // The parser keeps its offsets in 16 bits.
    if (text.empty() || text.size() > UINT16_MAX || http_parser_parse_url(text.data(), text.size(), false, &parsed))
        return false;

    const auto has = [&](int field) { return parsed.field_set & 1 << field; };
    const auto part = [&](int field) {
        return text.substr(parsed.field_data[field].off, parsed.field_data[field].len);
    };
    // Pairs each output with its parser field, so that one loop treats them alike. All of this
    // comes after the parse, which is why a malformed URL leaves the outputs untouched.
    const std::pair<QozText *, int> outputs[] = {{scheme, UF_SCHEMA}, {user, UF_USERINFO}, {host, UF_HOST},
                                                 {path, UF_PATH},     {query, UF_QUERY},   {fragment, UF_FRAGMENT}};
    for (const auto &[output, field] : outputs)
        if (output)
            *output = has(field) ? makeText(part(field)) : nullptr;
    // An explicit port wins; otherwise "http" gives 80, "https" 443 and anything else, including a
    // missing scheme, 0.
    if (port)
        *port = has(UF_PORT) ? parsed.port : defaultPort(part(UF_SCHEMA));
    return true;
}

bool QozUrl_getFileParts(QozUrl url, QozText *path, QozText *folder, QozText *fileName, QozText *extension)
{
    *path = QozUrl_getPosixPath(url);
    if (!*path)
        return false;

    const std::string_view whole = *path;
    // Without a slash, npos + 1 wraps round to 0: the folder is empty and the name is the whole
    // path.
    const size_t folderLength = whole.rfind('/') + 1;
    const std::string_view name = whole.substr(folderLength);
    // Searched in the name alone, so a dot in a folder's name is not mistaken for the start of an
    // extension.
    const size_t dot = name.rfind('.');
    *folder = folderLength ? makeText(whole.substr(0, folderLength)) : nullptr;
    *fileName = makeText(name.substr(0, dot));
    *extension = dot == npos ? nullptr : makeText(name.substr(dot + 1));
    return true;
}

bool QozUrl_isBundle(QozUrl url)
{
    const auto path = posixPath(orElse(url));
    // A null URL leaves here too, before the view below would be made from a null pointer.
    if (!path)
        return false;
    if (std::ranges::any_of(std::string_view{url}, isBlankOrControl)) {
        QOZ_LOG("Error: Couldn't check '%s': Invalid URL.", url);
        return false;
    }

    std::error_code error;
    const bool isFolder = fs::is_directory(*path, error);
    if (error) {
        QOZ_LOG("Error: Couldn't check '%s': %s", url, CString{QozOsStatus_getText(statusOf(error))}.get());
        return false;
    }
    // Drops closing slashes, so "/A/X.app/" is recognized like "/A/X.app". A path of nothing but
    // slashes becomes empty and matches no ending.
    const std::string name = path->substr(0, path->find_last_not_of('/') + 1);
    return isFolder && (name.ends_with(".app") || name.ends_with(".framework") || name.ends_with(".bundle"));
}

QozUrl QozUrl_appendFileExtension(QozUrl url, const char *const *extensions, unsigned int count)
{
    const std::string text = orElse(url);
    const size_t dot = text.rfind('.');
    const auto isPresent = [&](std::string_view extension) {
        // Only the ending of the text is put in lower case, which is why the extensions must be so
        // already: "shot.PNG" matches "png".
        return dot != npos && std::ranges::equal(text.substr(dot + 1), extension, {}, lowerCase);
    };
    // An empty list counts as complete, which also keeps the next line from reading a first
    // extension that does not exist. With "png" and "jpg", "shot" becomes "shot.png".
    const bool isComplete = count == 0 || std::any_of(extensions, extensions + count, isPresent);
    return makeText(isComplete ? text : text + '.' + extensions[0]);
}
