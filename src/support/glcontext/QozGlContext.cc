/*
 * Lends OpenGL contexts from one process-wide pool and ties the lending to the lifetime of
 * objects. A context is taken from the idle list, or made when that is empty. On its return its
 * work is finished and its errors are logged, and then it goes back on the list. The place where a
 * `KeptContext` was made travels with it, so that the log can name the borrower.
 */
#include "support/glcontext/QozGlContext.h"

#include "base/QozLog.h"
#include "platform/core/Immortal.h"
#include "platform/gl/OpenGl.h"

#include <vector>

using namespace qoz;
using namespace qoz::platform;

namespace {

/// Contexts are costly, so there are only as many as were ever in use at one time. None is destroyed.
class ContextPool {
public:
    GlContext *take()
    {
        std::lock_guard lock{_mutex};
        if (_idle.empty())
            return grow();
        GlContext *context = _idle.back();
        _idle.pop_back();
        return context;
    }

    void giveBack(GlContext *context)
    {
        std::lock_guard lock{_mutex};
        _idle.push_back(context);
    }

private:
    // Call with the lock held. If no context can be made, the pool is unchanged, so the next
    // `take` tries again.
    GlContext *grow()
    {
        const std::optional format = GlPixelFormat::choose(false);
        // Each later context shares with the first, which puts them all in one share group.
        std::unique_ptr context = format ? GlContext::make(*format, _all.empty() ? nullptr : _all[0].get()) : nullptr;
        return context ? _all.emplace_back(std::move(context)).get() : nullptr;
    }

    std::mutex _mutex;
    std::vector<std::unique_ptr<GlContext>> _all;
    // Points at contexts that `_all` owns; growth of that vector moves the owners, not the
    // contexts.
    std::vector<GlContext *> _idle;
};

ContextPool &pool()
{
    static Immortal<ContextPool> instance;
    return *instance;
}

} // namespace

QozGlContext QozGlContext_use()
{
    return pool().take();
}

void QozGlContext_disuseF(QozGlContext context, const char *file, unsigned int line, const char *function)
{
    // A failed `QozGlContext_use` gives null, which must not get onto the idle list.
    if (!context)
        return;
    {
        // The inner block ends this scope before the context is given back, since a context can be
        // current on only one thread at a time.
        const GlScope scope{context};
        glFinish();
        _QGL(context, file, line, function);
    }
    pool().giveBack(context);
}

GlPixelFormat *QozGlContext_makePlatformPixelFormat(bool hasDepthBuffer)
{
    const std::optional format = GlPixelFormat::choose(hasDepthBuffer);
    return format ? new GlPixelFormat{*format} : nullptr;
}

int QozGlContext_getMaximumSupportedMultisampling(QozGlContext context)
{
    const GlScope scope{context};
    return context ? glInteger(GL_MAX_SAMPLES) : 0;
}

void _QGL(QozGlContext context, const char *file, unsigned int line, const char *function)
{
    if (!context)
        return;
    const GlScope scope{context};
    // A lost context reports its error for ever.
    for (GLenum error = GL_NO_ERROR; error != GL_CONTEXT_LOST && (error = glGetError()) != GL_NO_ERROR;)
        QozLog(file, line, function, "OpenGL error 0x%04x.", error);
}

KeptContext::KeptContext(std::source_location where) : _where{where} {}

KeptContext::~KeptContext()
{
    QozGlContext_disuseF(_context, _where.file_name(), _where.line(), _where.function_name());
}

AnyContext::AnyContext()
{
    // The borrowed context becomes current, so the conversion operator finds it in the same way as
    // the thread's own.
    if (!GlContext::current())
        _borrowed.emplace();
}

int qoz::glInteger(uint32_t name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

Viewport qoz::viewportOf(QozGlContext context)
{
    const GlScope scope{context};
    // These zeros are the answer for a null context.
    GLint values[4] = {};
    if (context)
        glGetIntegerv(GL_VIEWPORT, values);
    return {values[0], values[1], values[2], values[3]};
}
