// A console: a window that the composition appends lines to, and at whose end the user can type.
//
// Any thread may call these. Unless they say otherwise, they wait until the main thread has done the work.
#pragma once

#include "type/QozText.h"

extern "C" {

using QozWindowText = class QozWindowTextInternal *;

/// Called on the main thread. It retains what it keeps.
using QozTextTrigger = void (*)(QozText);

/// A shown window; null if there is no display, which is logged.
QozWindowText QozWindowText_make();

/// A word is complete with a blank or a line break, a line with a line break; empty ones are not reported.
void QozWindowText_enableTriggers(QozWindowText window, QozTextTrigger typedLine, QozTextTrigger typedWord,
                                  QozTextTrigger typedCharacter);
void QozWindowText_disableTriggers(QozWindowText window);

/// Does not wait. Null and invalid UTF-8 append nothing.
void QozWindowText_appendLine(QozWindowText window, const char *text);

void QozWindowText_close(QozWindowText window);

/// The heap's destructor of text windows.
void QozWindowText_destroy(void *window);
}
