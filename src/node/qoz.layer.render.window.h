// Owns a window, draws layers in it, and asks for each frame.
#pragma once

#include "library/scene/QozLayer.h"
#include "library/scene/QozSceneRenderer.h"
#include "library/window/QozRenderedLayers.h"
#include "library/window/QozWindowOpenGl.h"
#include "library/window/QozWindowProperty.h"
#include "library/window/QozWindowReference.h"
#include "node/Port.h"
#include "platform/core/SerialQueue.h"
#include "type/QozReal.h"

namespace qoz::node {

// The data of one node instance, shared by the node's functions and the window's callbacks. Fini
// empties the three retained members itself and does not leave their order to the destructor.
struct RenderLayersToWindowState {
    // Set once by init, which ends the process if there is no window, and held until fini.
    Retained<QozWindowOpenGl> window;

    // The queue keeps an event from handing its scene to a renderer that the window's callback is just replacing.
    Retained<QozSceneRenderer> sceneRenderer;
    // Replaced by each event, on the queue, together with the renderer's root.
    Retained<QozSceneObject> scene; ///< The latest, for a new renderer to go on with.
    platform::SerialQueue sceneRendererQueue{"org.qoz.layer.render.window.sceneRenderer"};
};

} // namespace qoz::node

extern "C" {

qoz::node::RenderLayersToWindowState *qoz_layer_render_window__nodeInstanceInit();
// Both function pointers are handed on to the window, which calls them later, so they must stay
// valid until the triggers are disabled.
void qoz_layer_render_window__nodeInstanceTriggerStart(qoz::node::RenderLayersToWindowState **cell,
                                                       void (*showedWindow)(QozWindowReference),
                                                       void (*requestedFrame)(QozReal));
// `setWindowProperties` is read only if its flag is true. The two trigger pointers are not used
// here, since the window already has them from `triggerStart`. `renderedLayers` is written on
// every call.
void qoz_layer_render_window__nodeInstanceEvent(qoz::node::RenderLayersToWindowState **cell, QozList_QozLayer layers,
                                                QozList_QozWindowProperty setWindowProperties,
                                                bool setWindowPropertiesEvent, void (*showedWindow)(QozWindowReference),
                                                void (*requestedFrame)(QozReal), QozRenderedLayers *renderedLayers);
// Turns off the triggers but leaves the window, the renderer and the scene in place, so
// `triggerStart` can turn them on again.
void qoz_layer_render_window__nodeInstanceTriggerStop(qoz::node::RenderLayersToWindowState **cell);
// Closes the window and releases what the state holds, but does not delete the state object.
void qoz_layer_render_window__nodeInstanceFini(qoz::node::RenderLayersToWindowState **cell);

// The window's callbacks, whose `drawContext` is the instance data.
void qoz_layer_render_window_init(QozGlContext glContext, void *drawContext, float backingScaleFactor);
// Replaces the whole renderer, whereas a resize keeps it and renews just its projection matrix.
void qoz_layer_render_window_updateBacking(QozGlContext glContext, void *drawContext, float backingScaleFactor);
void qoz_layer_render_window_resize(QozGlContext glContext, void *drawContext, uint32_t width, uint32_t height);
void qoz_layer_render_window_draw(QozGlContext glContext, void *drawContext);
}

namespace qoz::node {

struct RenderLayersToWindow {
    static constexpr auto identifier = "qoz.layer.render.window", title = "Render Layers to Window", version = "2.3.0";
    // The two triggers stand between the inputs and the output, as their function pointers do in
    // the event function.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozLayer_Type>("layers"),
        input<QozList_QozWindowProperty_Type>("setWindowProperties"),
        trigger<QozWindowReference_Type>("showedWindow"),
        trigger<QozReal_Type>("requestedFrame"),
        output<QozRenderedLayers_Type>("renderedLayers"),
    };

    using State = RenderLayersToWindowState;
    static constexpr auto init = qoz_layer_render_window__nodeInstanceInit;
    static constexpr auto triggerStart = qoz_layer_render_window__nodeInstanceTriggerStart;
    static constexpr auto event = qoz_layer_render_window__nodeInstanceEvent;
    static constexpr auto triggerStop = qoz_layer_render_window__nodeInstanceTriggerStop;
    static constexpr auto fini = qoz_layer_render_window__nodeInstanceFini;
};

} // namespace qoz::node
