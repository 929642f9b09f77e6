// The pool of OpenGL contexts for work outside a window. They all share their objects, with each other and with the
// windows' contexts. Any thread.
//
// A function that takes a context makes it current itself; GL calls of the caller's own need a `platform::GlScope`.
#pragma once

#include "platform/gl/GlContext.h"

#include <source_location>

using QozGlContext = qoz::platform::GlContext *;

extern "C" {

/// A context that nobody else uses until it is given back; null if there is no usable OpenGL, and then
/// `platform::lastGlFailure` says why.
QozGlContext QozGlContext_use();

/// Waits for the context's work, so that other contexts find it complete, and takes the context back.
void QozGlContext_disuseF(QozGlContext context, const char *file, unsigned int line, const char *function);

/// A format for a window's context, which the caller deletes; null if there is no usable OpenGL.
qoz::platform::GlPixelFormat *QozGlContext_makePlatformPixelFormat(bool hasDepthBuffer);

int QozGlContext_getMaximumSupportedMultisampling(QozGlContext context);

/// Logs and clears the context's pending errors.
void _QGL(QozGlContext context, const char *file, unsigned int line, const char *function);
}

namespace qoz {

/// A context from the pool that is kept for a while, and is current only within scopes that its holder opens.
class KeptContext {
public:
    explicit KeptContext(std::source_location where = std::source_location::current());
    KeptContext(const KeptContext &) = delete;
    KeptContext &operator=(const KeptContext &) = delete;
    ~KeptContext();

    operator QozGlContext() const { return _context; }

private:
    const QozGlContext _context = QozGlContext_use();
    const std::source_location _where;
};

/// A context from the pool, current for as long as this lives. Null if there is no usable OpenGL.
class PooledContext {
public:
    explicit PooledContext(std::source_location where = std::source_location::current()) : _context{where} {}

    operator QozGlContext() const { return _context; }

private:
    const KeptContext _context;
    const platform::GlScope _scope{_context};
};

/// For work that changes no context's state, such as naming or deleting objects: borrows a context from the pool
/// only if the thread has none.
class AnyContext {
public:
    AnyContext();

    operator QozGlContext() const { return platform::GlContext::current(); }

private:
    std::optional<PooledContext> _borrowed;
};

/// A value of the current context's state.
int glInteger(uint32_t name);

struct Viewport {
    int x, y, width, height;
};

Viewport viewportOf(QozGlContext context);

} // namespace qoz
