// The status codes of file operations.
#pragma once

#include <cstdint>

enum QozOsStatus : int32_t { QozOsStatus_NoError = 0, QozOsStatus_BadFileName = -37, QozOsStatus_FileNotFound = -43 };

/// A message that the caller frees. Any code is accepted.
extern "C" char *QozOsStatus_getText(int32_t status);
