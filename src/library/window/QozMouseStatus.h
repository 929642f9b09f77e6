// Polling the mouse, for code that would rather ask than listen. Any thread.
#pragma once

#include "library/window/QozWindowReference.h"
#include "type/QozBoolean.h"
#include "type/QozModifierKey.h"
#include "type/QozMouseButton.h"

extern "C" {

/// The status is followed for as long as it has users. A button that is down already counts from its next press.
/// Both wait for the main thread.
void QozMouseStatus_use();
void QozMouseStatus_disuse();

/// Only for users of the status. False, with nothing written, while another application is active.
///
/// `position` is in the window's scene coordinates; or without a window in points from the top left of the desktop.
/// `isPressed` must hold the previous answer, so that a press that began in the window is followed outside it.
bool QozMouse_getStatus(QozPoint2d *position, QozBoolean *isPressed, QozMouseButton button, QozWindowReference window,
                        QozModifierKey modifierKey);

/// The active screen's size in points. Waits for the main thread.
void QozMouse_GetScreenDimensions(int64_t *width, int64_t *height);
}
