/*
 * Lets callers ask about a GL window and attach drag triggers to it through a plain pointer that
 * may be null. Each query takes its answer from the window's view or state at the time of the
 * call, and a null window gives zeros or false, or has its drag calls ignored.
 */
#include "library/window/QozWindowReference.h"

#include "library/window/QozWindowOpenGLInternal.h"
#include "platform/ui/Application.h"
#include "type/PointerForm.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozWindowReference, R"({
    "title" : "Window", "version" : "1.0.0",
    "dependencies" : [ "QozInteger", "QozReal", "QozText", "AppKit.framework" ] })");

QozWindowReference QozWindowReference_make(QozWindowOpenGLInternal *window)
{
    return window;
}

QozWindowReference QozWindowReference_makeFromJson(json_object *json)
{
    return static_cast<QozWindowReference>(readPointer(json, QozWindowOpenGl_destroy, "There's no window at address"));
}

json_object *QozWindowReference_getJson(QozWindowReference value)
{
    return writePointer(value);
}

char *QozWindowReference_getSummary(QozWindowReference value)
{
    return value ? QozText_format("window ID %p", static_cast<void *>(value)) : copyString("(no window)");
}

void QozWindowReference_getContentSize(QozWindowReference window, uint64_t *pixelsWide, uint64_t *pixelsHigh,
                                       float *backingScaleFactor)
{
    // One placement serves all three results, so that size and scale belong to the same moment.
    // The results are written even for a null window, so none of the three pointers may be null.
    const Placement placement = window ? window->glView().placement() : Placement{};
    *pixelsWide = placement.viewport.width;
    *pixelsHigh = placement.viewport.height;
    *backingScaleFactor = placement.scale;
}

QozReal QozWindowReference_getAspectRatio(QozWindowReference window)
{
    if (!window)
        return 0;
    const Viewport viewport = window->glView().placement().viewport;
    // The cast comes before the division and keeps the fraction: 1920 x 1080 gives about 1.78, not
    // 1.
    return static_cast<QozReal>(viewport.width) / viewport.height;
}

bool QozWindowReference_isFocused(QozWindowReference window)
{
    // Being the main window isn't enough: in an inactive application the answer is still false.
    return window && window->isMain() && platform::isApplicationActive();
}

void QozWindowReference_addDragCallbacks(QozWindowReference window, QozDragTrigger dragEntered,
                                         QozDragTrigger dragMovedTo, QozDragTrigger dragCompleted,
                                         QozDragTrigger dragExited)
{
    if (window)
        window->drags().add({dragEntered, dragMovedTo, dragCompleted, dragExited});
}

void QozWindowReference_removeDragCallbacks(QozWindowReference window, QozDragTrigger dragEntered,
                                            QozDragTrigger dragMovedTo, QozDragTrigger dragCompleted,
                                            QozDragTrigger dragExited)
{
    // The four go in the same order as in QozWindowReference_addDragCallbacks.
    if (window)
        window->drags().remove({dragEntered, dragMovedTo, dragCompleted, dragExited});
}
