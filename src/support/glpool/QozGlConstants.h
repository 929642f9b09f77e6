// The names of GL constants, for messages.
#pragma once

#include <cstdint>
#include <string>

/// The caller frees the text. Distinct constants have distinct names; an unknown one is given in hexadecimal.
extern "C" char *QozGl_stringForConstant(uint32_t constant);

namespace qoz {

std::string glConstantName(uint32_t constant);

} // namespace qoz
