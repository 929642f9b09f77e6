// A text that names a file or a network resource.
#pragma once

#include "type/QozText.h"

using QozUrl = QozText;

QOZ_DECLARE_TYPE(QozUrl);
QOZ_DECLARE_LIST(QozUrl);
QOZ_DECLARE_LIST_ORDER(QozUrl);

extern "C" {

bool QozUrl_areEqual(QozUrl a, QozUrl b);
bool QozUrl_isLessThan(QozUrl a, QozUrl b);

/// The URL of a URL or of a path, which may be relative or start with "~"; null for null. In a bundled application a
/// relative path is looked for among the resources, or with `isSave` on the desktop.
QozUrl QozUrl_normalize(QozText url, bool isSave);

bool QozUrl_isRelativePath(QozText url);
QozText QozUrl_escapePosixPath(QozText path);

/// Null unless `url` is a file URL.
QozText QozUrl_getPosixPath(QozUrl url);

/// Each output may be null; a part that the URL lacks is given as null. Writes nothing if the URL is malformed.
bool QozUrl_getParts(QozUrl url, QozText *scheme, QozText *user, QozText *host, QozInteger *port, QozText *path,
                     QozText *query, QozText *fragment);

/// The folder ends in "/" and the file name is without its extension. False unless `url` is a file URL.
bool QozUrl_getFileParts(QozUrl url, QozText *path, QozText *folder, QozText *fileName, QozText *extension);

/// Whether `url` names a folder whose name ends in ".app", ".framework" or ".bundle".
bool QozUrl_isBundle(QozUrl url);

/// `url` with the first of the extensions, which are in lower case, unless it ends in one of them already.
QozUrl QozUrl_appendFileExtension(QozUrl url, const char *const *extensions, unsigned int count);
}
