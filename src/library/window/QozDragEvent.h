// Files that are being dragged over a window, or were dropped on it.
#pragma once

#include "type/QozPoint2d.h"
#include "type/QozUrl.h"

struct QozDragEvent {
    QozPoint2d position; ///< In scene coordinates.
    QozList_QozUrl urls; ///< May be null.

    auto handles() const { return std::tie(urls); }
};

using QozDragTrigger = void (*)(QozDragEvent);

QOZ_DECLARE_TYPE(QozDragEvent);

extern "C" {

QozDragEvent QozDragEvent_make(QozPoint2d position, QozList_QozUrl urls);
bool QozDragEvent_areEqual(QozDragEvent a, QozDragEvent b);

/// By x, then y, then the URLs.
bool QozDragEvent_isLessThan(QozDragEvent a, QozDragEvent b);
}
