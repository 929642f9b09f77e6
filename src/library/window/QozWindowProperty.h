// One change to a window. Only the fields that belong to its type mean anything; the others are zero.
#pragma once

#include "library/window/QozScreen.h"
#include "type/QozBoolean.h"
#include "type/QozCoordinateUnit.h"
#include "type/QozCursor.h"
#include "type/QozReal.h"

enum QozWindowPropertyType : int32_t {
    QozWindowPropertyType_None = -1,
    QozWindowPropertyType_Title,
    QozWindowPropertyType_FullScreen,
    QozWindowPropertyType_Position,
    QozWindowPropertyType_Size,
    QozWindowPropertyType_AspectRatio,
    QozWindowPropertyType_AspectRatioReset,
    QozWindowPropertyType_Resizable,
    QozWindowPropertyType_Cursor,
};

struct QozWindowProperty {
    QozWindowPropertyType type;

    QozText title;

    QozBoolean fullScreen;
    QozScreen screen;

    QozCoordinateUnit unit;
    QozInteger left, top; ///< The content's top left corner, from that of the primary screen, with y downwards.
    QozInteger width, height;

    QozReal aspectRatio; ///< Width over height.
    QozBoolean resizable;
    QozCursor cursor;

    auto handles() const { return std::tie(title, screen); }
};

QOZ_DECLARE_TYPE(QozWindowProperty);
QOZ_DECLARE_LIST(QozWindowProperty);
