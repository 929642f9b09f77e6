// How text is drawn.
#pragma once

#include "type/QozBoolean.h"
#include "type/QozColor.h"
#include "type/QozHorizontalAlignment.h"

struct QozFont {
    QozText fontName; ///< A PostScript or family name, or null.
    QozReal pointSize;
    QozBoolean underline;
    QozColor color;
    QozHorizontalAlignment alignment;
    QozReal characterSpacing; ///< 1 is the font's own, as for the lines.
    QozReal lineSpacing;

    auto handles() const { return std::tie(fontName); }
};

QOZ_DECLARE_TYPE(QozFont);

extern "C" {

/// Retains nothing.
QozFont QozFont_make(QozText fontName, QozReal pointSize, QozBoolean underline, QozColor color,
                     QozHorizontalAlignment alignment, QozReal characterSpacing, QozReal lineSpacing);

bool QozFont_areEqual(QozFont a, QozFont b);

/// Exact, unlike equality, so that fonts can serve as keys.
bool QozFont_isLessThan(QozFont a, QozFont b);
}
