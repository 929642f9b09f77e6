// A reference-counted UTF-8 text. Null is no text, which differs from the empty text.
//
// Lengths and positions count UTF-16 units, and positions start at 1. A cut that falls inside a surrogate pair is made
// before the pair. A text that is not valid UTF-8 has length 0, and is neither equal to any text nor ordered.
#pragma once

#include "type/QozInteger.h"

using QozText = const char *;

QOZ_DECLARE_TYPE(QozText);
QOZ_DECLARE_LIST(QozText);
QOZ_DECLARE_LIST_ORDER(QozText);

extern "C" {

/// Null gives the empty text, here and in `QozText_makeWithMaxLength`.
QozText QozText_make(const char *string);
QozText QozText_makeWithMaxLength(const void *bytes, size_t maximumLength);

/// From a string of the platform's Unicode layer.
QozText QozText_makeFromCFString(std::u16string_view string);

/// Null if there are no bytes, or if they are not valid UTF-8.
QozText QozText_makeFromData(const void *bytes, size_t size);

/// A plain string that the caller frees; it is not reference-counted.
[[gnu::format(printf, 1, 2)]] char *QozText_format(const char *format, ...);

size_t QozText_length(QozText text);

/// Canonically equivalent sequences compare equal, and so do full-width and half-width forms. Null comes first.
bool QozText_areEqual(QozText a, QozText b);
bool QozText_isLessThan(QozText a, QozText b);

/// Both give 0 if nothing equal to `sought` is found. The empty text is found at either end.
size_t QozText_findFirstOccurrence(QozText text, QozText sought, QozInteger start);
size_t QozText_findLastOccurrence(QozText text, QozText sought);

/// What exists of the positions from `start` to `start + length - 1`.
QozText QozText_substring(QozText text, int start, int length);

/// Joins the texts, leaving out those that are null or invalid.
QozText QozText_append(const QozText *texts, size_t count);

/// Replaces whatever is canonically equivalent to `sought`. Gives `subject` itself if any text is null or invalid.
QozText QozText_replace(QozText subject, QozText sought, QozText replacement);

/// One line of at most `maximumLength` units, and an ellipsis if there were more. A negative length sets no limit.
QozText QozText_truncateWithEllipsis(QozText text, int maximumLength);

/// An array of `*count` new texts that the caller frees; null, leaving `*count` alone, for null or invalid texts.
/// The empty separator gives each character.
QozText *QozText_split(QozText text, QozText separator, bool includeEmptyParts, size_t *count);

/// Without the ASCII white space at both ends; null for null.
QozText QozText_trim(QozText text);
}

namespace qoz {

/// A new text with a count of 0.
QozText makeText(std::string_view bytes);

/// `text` with `replacement` for each `byte`.
std::string replaceByte(std::string_view text, char byte, std::string_view replacement);

/// `text` as summaries show it: on one line, and at most 50 units long.
std::string abbreviate(QozText text);

} // namespace qoz
