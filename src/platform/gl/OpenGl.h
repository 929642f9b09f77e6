// The OpenGL functions and constants, compatibility profile. Calls go to the context of the innermost `GlScope`;
// outside any scope none may be made.
#pragma once

#include <epoxy/gl.h>
