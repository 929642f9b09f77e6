// The licence texts of the libraries that the program includes.
#pragma once

#include <string>
#include <vector>

namespace qoz {

struct License {
    std::string fileName;
    std::string text;
    bool isReadable; ///< Else the text is empty.
};

/// The visible files of the framework's licence folder, in the order the folder lists them.
std::vector<License> readLicenses();

} // namespace qoz
