// Explains in the log how two pixel formats differ, which is the usual reason why their contexts cannot share objects.
#pragma once

#include "platform/gl/GlContext.h"

extern "C" {

/// The caller frees it.
char *QozCglPixelFormat_getAttributeText(int attribute);

/// An attribute that the platform has no counterpart for is 0 in both.
void QozCglPixelFormat_logDiff(const qoz::platform::GlPixelFormat *a, const qoz::platform::GlPixelFormat *b);
}
