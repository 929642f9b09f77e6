/*
 * Finds the licence folder relative to the executable, not the working directory, and reads each
 * visible file whole.
 */
#include "base/Licenses.h"

#include "platform/core/Process.h"

#include <fstream>
#include <sstream>

std::vector<qoz::License> qoz::readLicenses()
{
    const auto folder =
        platform::executablePath().parent_path() / "../Frameworks/Qoz.framework/Versions/1.2.3/Documentation/Licenses";
    std::vector<License> licenses;
    std::error_code error;
    // A missing folder makes the iterator equal to the end, so the list is empty; a failing
    // increment ends it early.
    for (std::filesystem::directory_iterator entry{folder, error}; entry != end(entry); entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.starts_with('.'))
            continue;
        std::ifstream file{entry->path(), std::ios::binary};
        std::ostringstream text;
        if (file.is_open() && file.peek() != std::ifstream::traits_type::eof())
            text << file.rdbuf();
        licenses.push_back({std::move(name), text.str(), file.is_open()});
    }
    return licenses;
}
