/*
 * Ties a window, a scene renderer and the latest scene together for one node instance. Init makes
 * the window, whose callbacks make the renderer and draw with it. An event turns the layers into
 * one root object, hands it to the renderer, asks for a redraw and reports what was rendered. The
 * root is also kept in the state, because a change of backing replaces the renderer. Fini takes
 * things down in the order that OpenGL needs.
 */
#include "node/qoz.layer.render.window.h"

#include "platform/gl/OpenGl.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_layer_render_window, R"({
    "title" : "Render Layers to Window", "keywords" : [ "draw", "graphics", "display", "view", "screen",
    "full screen", "fullscreen" ], "version" : "2.3.0", "dependencies" : [ "QozSceneRenderer", "QozWindow" ],
    "node" : { "isInterface" : true, "exampleCompositions" : [ ] } })");

namespace {

RenderLayersToWindowState &stateOf(void *drawContext)
{
    return *static_cast<RenderLayersToWindowState *>(drawContext);
}

} // namespace

// The first renderer is made here and not with the window, because it needs the GL context that
// the window passes in.
void qoz_layer_render_window_init(QozGlContext glContext, void *drawContext, float backingScaleFactor)
{
    stateOf(drawContext).sceneRenderer.reset(QozSceneRenderer_make(glContext, backingScaleFactor));
}

void qoz_layer_render_window_updateBacking(QozGlContext glContext, void *drawContext, float backingScaleFactor)
{
    RenderLayersToWindowState &context = stateOf(drawContext);
    // Making the renderer and giving it the scene form one step on the queue, so an event's scene
    // comes wholly before or wholly after the exchange.
    context.sceneRendererQueue.sync([&] {
        context.sceneRenderer.reset(QozSceneRenderer_make(glContext, backingScaleFactor));
        // The new renderer was made from the context and scale factor alone, so it has to be given
        // the scene that the last event stored.
        QozSceneRenderer_setRootSceneObject(context.sceneRenderer, context.scene);
    });
}

void qoz_layer_render_window_resize(QozGlContext, void *drawContext, uint32_t width, uint32_t height)
{
    QozSceneRenderer_regenerateProjectionMatrix(stateOf(drawContext).sceneRenderer, width, height);
}

void qoz_layer_render_window_draw(QozGlContext, void *drawContext)
{
    glClearColor(0, 0, 0, 0);
    // The window is made without a depth buffer; OpenGL ignores the depth bit where there is none.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    QozSceneRenderer_draw(stateOf(drawContext).sceneRenderer);
}

RenderLayersToWindowState *qoz_layer_render_window__nodeInstanceInit()
{
    auto *context = registered(new RenderLayersToWindowState, "context");
    // The window keeps `context` as the `drawContext` of its callbacks, so the state must stay at
    // this address for as long as they can run.
    context->window.reset(QozWindowOpenGl_make(/*depthBuffer=*/false, qoz_layer_render_window_init,
                                               qoz_layer_render_window_updateBacking, qoz_layer_render_window_resize,
                                               qoz_layer_render_window_draw, context));
    // The log says why. There is nothing to show, and a program that ran on would seem to be well.
    if (!context->window)
        std::quick_exit(EXIT_FAILURE);
    // Reached only with a window, so the other functions use it without a test.
    return context;
}

void qoz_layer_render_window__nodeInstanceTriggerStart(RenderLayersToWindowState **cell,
                                                       void (*showedWindow)(QozWindowReference),
                                                       void (*requestedFrame)(QozReal))
{
    QozWindowOpenGl_enableTriggers((*cell)->window, showedWindow, requestedFrame);
}

void qoz_layer_render_window__nodeInstanceEvent(RenderLayersToWindowState **cell, QozList_QozLayer layers,
                                                QozList_QozWindowProperty setWindowProperties,
                                                bool setWindowPropertiesEvent, void (*)(QozWindowReference),
                                                void (*)(QozReal), QozRenderedLayers *renderedLayers)
{
    RenderLayersToWindowState &context = **cell;
    // Properties are applied only when they arrive with an event, so new layers alone do not set
    // them again.
    if (setWindowPropertiesEvent)
        QozWindowOpenGl_setProperties(context.window, setWindowProperties);

    const QozSceneObject root = QozLayer_makeGroup(layers, QozTransform2d_makeIdentity()).sceneObject;
    // The block uses `root` by reference and so relies on `sync` to wait for it. The scene is
    // stored in the same step, so that a renderer made later gets this one.
    context.sceneRendererQueue.sync([&] {
        context.scene.reset(root);
        QozSceneRenderer_setRootSceneObject(context.sceneRenderer, root);
    });
    // Comes after the exchange, so that the frame asked for shows the new scene.
    QozWindowOpenGl_redraw(context.window);

    const QozWindowReference window = QozWindowReference_make(context.window);
    uint64_t pixelsWide, pixelsHigh;
    float backingScaleFactor;
    QozWindowReference_getContentSize(window, &pixelsWide, &pixelsHigh, &backingScaleFactor);
    *renderedLayers = QozRenderedLayers_makeWithWindow(root, pixelsWide, pixelsHigh, backingScaleFactor, window);
}

void qoz_layer_render_window__nodeInstanceTriggerStop(RenderLayersToWindowState **cell)
{
    QozWindowOpenGl_disableTriggers((*cell)->window);
}

void qoz_layer_render_window__nodeInstanceFini(RenderLayersToWindowState **cell)
{
    RenderLayersToWindowState &context = **cell;
    QozWindowOpenGl_close(context.window);
    // OpenGL objects have to be deleted with their context current, so the renderer goes inside
    // this call, while the window still exists.
    QozWindowOpenGl_executeWithWindowContext(context.window, [&](QozGlContext) { context.sceneRenderer.reset(); });
    context.scene.reset();
    // Last, because the step above needs the window's context.
    context.window.reset();
}
