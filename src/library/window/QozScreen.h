// A display screen: either a way to choose one, or the description of one that was found ("realized").
#pragma once

#include "type/QozInteger.h"
#include "type/QozPoint2d.h"
#include "type/QozText.h"

enum QozScreenType : int32_t {
    QozScreenType_Active,
    QozScreenType_Primary,
    QozScreenType_Secondary,
    QozScreenType_MatchId,
    QozScreenType_MatchName,
};

struct QozScreen {
    QozScreenType type;
    QozInteger id;
    QozText name; ///< The device's name, or the text to look for in it.

    bool isRealized;   ///< Whether the rest is known.
    QozPoint2d origin; ///< The bottom left corner in points, from that of the primary screen, with y upwards.
    QozInteger width, height;
    QozInteger dpiHorizontal, dpiVertical;

    auto handles() const { return std::tie(name); }
};

QOZ_DECLARE_TYPE(QozScreen);
QOZ_DECLARE_LIST(QozScreen);

extern "C" {

/// Compares all but the type.
bool QozScreen_areEqual(QozScreen a, QozScreen b);

/// Whether there is such a screen; if so, `realized` describes it, with a new name text. Waits for the main thread.
bool QozScreen_realize(QozScreen screen, QozScreen *realized);

/// An unknown text gives the active screen, and an unknown type is written as that.
QozScreenType QozScreen_typeFromCString(const char *text);
const char *QozScreen_cStringForType(QozScreenType type);
}
