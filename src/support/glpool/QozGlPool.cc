/*
 * Hands out GL buffers and counts their references by name. A request is met from the idle pool if
 * a buffer of the same type and size waits there, otherwise by a new one. The release that brings
 * the count to zero puts the buffer among the idle ones, where it is deleted if nobody takes it in
 * time.
 */
#include "support/glpool/QozGlPool.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"
#include "support/glcontext/QozGlContext.h"
#include "support/glpool/IdleObjects.h"

#include <unordered_map>

using namespace qoz;

namespace {

struct Buffer {
    static constexpr platform::Seconds lifetime{1};

    GLuint name;
    QozGlPoolType type;
    uint64_t size;

    // Runs from the pool's timed sweep, so it obtains a context itself and skips the deletion if
    // there is none.
    void dispose() const
    {
        if (const AnyContext context{})
            glDeleteBuffers(1, &name);
    }
};

struct References {
    std::mutex mutex;
    std::unordered_map<GLuint, unsigned> counts;
};

Immortal<References> references;

} // namespace

uint32_t QozGlPool_use(QozGlPoolType type, uint64_t size)
{
    // Obtained before the idle pool is touched, which needs an existing context.
    const AnyContext context;
    if (!context)
        return 0;
    const auto isSuitable = [&](const Buffer &buffer) { return buffer.type == type && buffer.size == size; };
    if (const std::optional idle = IdleObjects<Buffer>::shared().take(isSuitable))
        return idle->name;

    // Through a binding that no drawing depends on.
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_COPY_WRITE_BUFFER, name);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    return name;
}

void QozGlPool_retainF(uint32_t buffer, const char *, unsigned int, const char *)
{
    std::lock_guard lock{references->mutex};
    if (buffer)
        ++references->counts[buffer];
}

void QozGlPool_releaseF(QozGlPoolType type, uint64_t size, uint32_t buffer, const char *file, unsigned int line,
                        const char *function)
{
    if (!buffer)
        return;
    std::lock_guard lock{references->mutex};
    const auto found = references->counts.find(buffer);
    if (found == references->counts.end()) {
        QozLog(file, line, function, "Error: Couldn't release buffer %u, since it isn't retained.", buffer);
    } else if (--found->second == 0) {
        // Erased before the buffer can be taken again, so that its next user starts from a count
        // of zero.
        references->counts.erase(found);
        // Later requests are matched against this type and size, so a caller must release with the
        // values it gave to QozGlPool_use.
        IdleObjects<Buffer>::shared().put({buffer, type, size});
    }
}
