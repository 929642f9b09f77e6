// A GL window as a value: the window's own handle, or null for none. Its JSON is valid only within this process.
#pragma once

#include "library/window/QozDragEvent.h"
#include "type/QozReal.h"

class QozWindowOpenGLInternal;
using QozWindowReference = QozWindowOpenGLInternal *;

QOZ_DECLARE_TYPE(QozWindowReference);

// Any thread; none of these waits for the main thread. The queries of null give zeros.
extern "C" {

QozWindowReference QozWindowReference_make(QozWindowOpenGLInternal *window);

/// The size of the area that is drawn into, which in full screen may be less than the screen.
void QozWindowReference_getContentSize(QozWindowReference window, uint64_t *pixelsWide, uint64_t *pixelsHigh,
                                       float *backingScaleFactor);
QozReal QozWindowReference_getAspectRatio(QozWindowReference window);
bool QozWindowReference_isFocused(QozWindowReference window);

/// The triggers are called on the main thread. A window without any refuses drags.
void QozWindowReference_addDragCallbacks(QozWindowReference window, QozDragTrigger dragEntered,
                                         QozDragTrigger dragMovedTo, QozDragTrigger dragCompleted,
                                         QozDragTrigger dragExited);
void QozWindowReference_removeDragCallbacks(QozWindowReference window, QozDragTrigger dragEntered,
                                            QozDragTrigger dragMovedTo, QozDragTrigger dragCompleted,
                                            QozDragTrigger dragExited);
}
