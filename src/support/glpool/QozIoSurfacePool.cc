/*
 * Passes rendered images on through shared memory. A caller gets a surface together with a
 * rectangle texture to draw into; disuse copies the texture's pixels into the surface, deletes the
 * texture and pools the surface, which can be handed out again once it is signalled as consumed.
 */
#include "support/glpool/QozIoSurfacePool.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/IdleObjects.h"
#include "support/glpool/QozGlTexture.h"

using namespace qoz;
using platform::SharedSurface;

namespace {

struct PublishedSurface {
    static constexpr platform::Seconds lifetime{10};

    std::unique_ptr<SharedSurface> surface;

    void dispose() { surface.reset(); }
};

} // namespace

QozIoSurface QozIoSurfacePool_use(QozGlContext context, uint16_t width, uint16_t height, uint32_t *texture)
{
    *texture = 0;
    std::optional idle = IdleObjects<PublishedSurface>::shared().take([&](const PublishedSurface &published) {
        const SharedSurface &surface = *published.surface;
        // A surface whose pixels are still waiting to be read is passed over, or new ones would
        // overwrite them.
        return surface.width() == width && surface.height() == height && surface.isConsumed();
    });
    std::unique_ptr surface = idle ? std::move(idle->surface) : SharedSurface::create(width, height);
    if (!surface) {
        QOZ_LOG("Error: Couldn't get shared memory for a %dx%d surface.", width, height);
        return nullptr;
    }
    *texture = makeRectangleTexture(context, GL_RGBA, width, height);
    // With a texture, ownership goes to the caller until it calls QozIoSurfacePool_disuse; without
    // one, the unique_ptr destroys the surface.
    return *texture ? surface.release() : nullptr;
}

uint32_t QozIoSurfacePool_getId(QozIoSurface surface)
{
    return surface ? surface->id() : 0;
}

void QozIoSurfacePool_disuse(QozGlContext context, uint16_t, uint16_t, QozIoSurface surface, uint32_t texture)
{
    if (!surface)
        return;
    const platform::GlScope scope{context};
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    // Returns only when the pixels are in the surface's memory, so the texture can be deleted
    // right after.
    glGetTexImage(GL_TEXTURE_RECTANGLE_ARB, 0, GL_BGRA, GL_UNSIGNED_BYTE, surface->pixels());
    glDeleteTextures(1, &texture);
    // Must be cleared before the surface is put in the pool, where another thread could otherwise
    // take it at once on the strength of an old signal.
    surface->setConsumed(false);
    IdleObjects<PublishedSurface>::shared().put({std::unique_ptr<SharedSurface>{surface}});
}

void QozIoSurfacePool_signal(QozIoSurface surface)
{
    if (surface)
        surface->setConsumed(true);
}
