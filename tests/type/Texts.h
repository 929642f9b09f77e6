// Looking at texts that a function has just made.
#pragma once

#include "type/QozText.h"

namespace qoz::test {

/// What a new text says, or "(null)". The text is disposed of.
inline std::string take(QozText text)
{
    return orElse(Retained{text}, "(null)");
}

} // namespace qoz::test
