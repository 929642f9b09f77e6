// Listening to the mouse in the application's windows.
//
// With a window, positions and movements are in its scene coordinates; without, in points from the top left of the
// desktop, with y downwards. Triggers are called on the main thread, those of clicks in the background.
// Starting and stopping wait for the main thread. A listener holds its window until it is stopped.
#pragma once

#include "library/window/QozWindowReference.h"
#include "type/QozModifierKey.h"
#include "type/QozMouseButton.h"

#include <functional>

extern "C" {

using QozMouse = struct QozMouseInternal *;
using QozMouseTrigger = void (*)(QozPoint2d);
using QozMouseCallback = std::function<void(QozPoint2d)>;

/// The last release stops it.
QozMouse QozMouse_make();

/// Notches of the wheel, rightwards and upwards.
void QozMouse_startListeningForScrolls(QozMouse listener, QozMouseTrigger scrolled, QozWindowReference window,
                                       QozModifierKey modifierKey);
void QozMouse_startListeningForScrollsWithCallback(QozMouse listener, const QozMouseCallback &scrolled,
                                                   QozWindowReference window, QozModifierKey modifierKey);

/// Inside the window or not. Given a window, and no key that must be held, also reports the present position at once.
void QozMouse_startListeningForMoves(QozMouse listener, QozMouseTrigger movedTo, QozWindowReference window,
                                     QozModifierKey modifierKey);
void QozMouse_startListeningForMovesWithCallback(QozMouse listener, const QozMouseCallback &movedTo,
                                                 QozWindowReference window, QozModifierKey modifierKey);

void QozMouse_startListeningForDeltas(QozMouse listener, QozMouseTrigger movedBy, QozWindowReference window,
                                      QozModifierKey modifierKey);

/// The plain form reports regardless of position.
void QozMouse_startListeningForDrags(QozMouse listener, QozMouseTrigger dragMovedTo, QozMouseButton button,
                                     QozWindowReference window, QozModifierKey modifierKey);
void QozMouse_startListeningForDragsWithCallback(QozMouse listener, const QozMouseCallback &dragMovedTo,
                                                 QozMouseButton button, QozWindowReference window,
                                                 QozModifierKey modifierKey, bool fireRegardlessOfPosition);

/// Only inside the window's content; without a window, inside that of any GL window.
void QozMouse_startListeningForPresses(QozMouse listener, QozMouseTrigger pressed, QozMouseButton button,
                                       QozWindowReference window, QozModifierKey modifierKey);
void QozMouse_startListeningForPressesWithCallback(QozMouse listener, const QozMouseCallback &pressed,
                                                   QozMouseButton button, QozWindowReference window,
                                                   QozModifierKey modifierKey);

void QozMouse_startListeningForReleases(QozMouse listener, QozMouseTrigger released, QozMouseButton button,
                                        QozWindowReference window, QozModifierKey modifierKey,
                                        bool fireRegardlessOfPosition);
void QozMouse_startListeningForReleasesWithCallback(QozMouse listener, const QozMouseCallback &released,
                                                    QozMouseButton button, QozWindowReference window,
                                                    QozModifierKey modifierKey, bool fireRegardlessOfPosition);

/// A click is reported one double-click interval after its release, unless another has followed. Any trigger may be
/// null.
void QozMouse_startListeningForClicks(QozMouse listener, QozMouseTrigger singleClicked, QozMouseTrigger doubleClicked,
                                      QozMouseTrigger tripleClicked, QozMouseButton button, QozWindowReference window,
                                      QozModifierKey modifierKey);

/// Waits for the clicks that are yet to be reported. The listener may then be started again.
void QozMouse_stopListening(QozMouse listener);
}
