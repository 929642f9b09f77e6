/*
 * Draws a tree of scene objects, either directly in its context or into offscreen images. The
 * setters only store values under a mutex and mark the stage as stale. The next draw takes the
 * context's lock, picks those values up, rebuilds the stage from them and has the painter paint
 * it. The context's lock is taken before the mutex, and the setters take the mutex alone, so
 * setting a value does not wait for a drawing in progress.
 */
#include "library/scene/QozSceneRenderer.h"

#include "library/scene/Offscreen.h"
#include "library/scene/Painter.h"

#include <mutex>
#include <optional>

using namespace qoz;

QOZ_MODULE_DETAILS(QozSceneRenderer, R"({
    "title" : "QozSceneRenderer",
    "dependencies" : [ "QozBoolean", "QozImage", "QozImageColorDepth", "QozImageText", "QozSceneObject", "QozText",
    "QozList_QozSceneObject", "QozGLContext" ] })");

struct QozSceneRendererInternal {
    using Root = std::optional<Retained<QozSceneObject>>;

    QozSceneRendererInternal(QozGlContext context, float scale) : glContext{context}, backingScaleFactor{scale}
    {
        // The scope lasts for the whole statement, so the painter is made inside it.
        if (const platform::GlScope scope{glContext}; glContext)
            painter.emplace(glContext);
    }

    ~QozSceneRendererInternal()
    {
        const platform::GlScope scope{glContext};
        // Left to the members' own destruction, the painter would go only after the scope had
        // ended.
        painter.reset();
    }

    const QozGlContext glContext;
    const float backingScaleFactor;

    /// Held only to hand values over: never for a draw, nor for the release of a tree.
    std::mutex mutex;
    // The first is what was last set, the second what the stage was built from. They differ
    // between a set and the next draw.
    Root rootSceneObject, uploadedRootSceneObject;
    ViewSettings settings;
    bool isStageStale = false;

    // Guarded by the context's lock.
    std::optional<Stage> stage;     ///< Of `uploadedRootSceneObject`.
    std::optional<Painter> painter; ///< None without a context.

    /// Catches up with what was set since the last draw, and returns the settings that are then in force.
    ViewSettings updateStage()
    {
        std::unique_lock lock{mutex};
        ViewSettings current = settings;
        // Without a tree the exchange is not reached, so the flag stays up until there is one to
        // build from.
        if (!rootSceneObject || !std::exchange(isStageStale, false))
            return current;
        // Keeps the old tree until the function returns, after the mutex is unlocked and the old
        // stage replaced. The new one is copied, not moved, since a later change of camera or size
        // builds from it again.
        const Root previous = std::exchange(uploadedRootSceneObject, rootSceneObject);
        lock.unlock();

        stage.emplace(*uploadedRootSceneObject, current, backingScaleFactor);
        return current;
    }

    void paint()
    {
        // Does nothing before a tree is set or without a context.
        if (stage && painter)
            painter->paint(*stage);
    }
};

QozSceneRenderer QozSceneRenderer_make(QozGlContext glContext, float backingScaleFactor)
{
    return registered(new QozSceneRendererInternal{glContext, backingScaleFactor}, "sceneRenderer",
                      QozSceneRenderer_destroy);
}

void QozSceneRenderer_destroy(void *renderer)
{
    delete static_cast<QozSceneRenderer>(renderer);
}

void QozSceneRenderer_setRootSceneObject(QozSceneRenderer renderer, QozSceneObject rootSceneObject)
{
    // Declared before the lock and so destroyed after it: the swap leaves the old tree here, to be
    // released once the mutex is free.
    QozSceneRendererInternal::Root root{rootSceneObject};
    std::lock_guard lock{renderer->mutex};
    renderer->rootSceneObject.swap(root);
    renderer->isStageStale = true;
}

// Gives the tree of the last update, not one that still waits for a draw. Until the first,
// `isValid` is false.
QozSceneObject QozSceneRenderer_getRootSceneObject(QozSceneRenderer renderer, bool *isValid)
{
    std::lock_guard lock{renderer->mutex};
    *isValid = renderer->uploadedRootSceneObject.has_value();
    return *isValid ? renderer->uploadedRootSceneObject->get() : QozSceneObject_makeEmpty();
}

void QozSceneRenderer_setCameraName(QozSceneRenderer renderer, QozText cameraName, QozBoolean useLeftCamera)
{
    std::lock_guard lock{renderer->mutex};
    renderer->settings.cameraName.reset(cameraName);
    renderer->settings.useLeftCamera = useLeftCamera;
    renderer->isStageStale = true;
}

// Computes nothing itself; the size takes effect when the next draw rebuilds the stage.
void QozSceneRenderer_regenerateProjectionMatrix(QozSceneRenderer renderer, unsigned int width, unsigned int height)
{
    std::lock_guard lock{renderer->mutex};
    renderer->settings.pixelsWide = width;
    renderer->settings.pixelsHigh = height;
    renderer->isStageStale = true;
}

void QozSceneRenderer_draw(QozSceneRenderer renderer)
{
    const platform::GlScope scope{renderer->glContext};
    renderer->updateStage();
    renderer->paint();
}

void QozSceneRenderer_renderToImage(QozSceneRenderer renderer, QozImage *image, QozImageColorDepth colorDepth,
                                    int multisampling, QozImage *depthImage)
{
    const platform::GlScope scope{renderer->glContext};
    // The size comes from the same settings as the stage, even if a setter runs meanwhile.
    const ViewSettings settings = renderer->updateStage();
    // With a maximum of 8, a request for 16 gives 8 and one for -1 gives 0.
    const int samples =
        std::clamp(multisampling, 0, QozGlContext_getMaximumSupportedMultisampling(renderer->glContext));
    const OffscreenImages images = drawOffscreen(
        renderer->glContext, {settings.pixelsWide, settings.pixelsHigh, colorDepth, samples, !!depthImage},
        [&] { renderer->paint(); });
    *image = images.color;
    if (depthImage)
        *depthImage = images.depth;
}
