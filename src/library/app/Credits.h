// What the About panel says.
#pragma once

#include "base/Licenses.h"

namespace qoz {

/// The licence texts under their titles, as HTML.
std::string licenseString(const std::vector<License> &licenses);

} // namespace qoz
