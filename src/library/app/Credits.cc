/*
 * Turns licence files into one HTML page, escaping their titles and texts.
 */
#include "library/app/Credits.h"

#include "type/QozText.h"

namespace qoz {
namespace {

std::string escapeHtml(std::string_view text)
{
    // The ampersand goes first; otherwise "<" would become "&lt;" and then "&amp;lt;".
    return replaceByte(replaceByte(replaceByte(text, '&', "&amp;"), '<', "&lt;"), '>', "&gt;");
}

} // namespace

std::string licenseString(const std::vector<License> &licenses)
{
    constexpr size_t extensionLength = 4;
    std::string html = "<p>This composition may include software licensed under the following terms:</p>";
    for (const auto &[fileName, text, isReadable] : licenses) {
        // Drops four characters, so "zlib.txt" gives "zlib". The maximum stops the subtraction
        // from wrapping: a name of three gives an empty title.
        const std::string title = fileName.substr(0, std::max(fileName.size(), extensionLength) - extensionLength);
        html += "<h2>" + escapeHtml(title) + "</h2><pre>" + escapeHtml(text) + "</pre><br>";
    }
    if (licenses.empty())
        html += "<p>(No license information found.)</p>";
    return html;
}

} // namespace qoz
