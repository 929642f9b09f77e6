/*
 * Gives the image wrap modes their identifiers and display labels in one table, from which the
 * enumeration and its type definition are built; the identifiers are shorter than the labels, as
 * in `mirror` for Mirror Repeat.
 */
#include "library/graphics/QozImageWrapMode.h"

using namespace qoz;

constexpr Enumerator<QozImageWrapMode> rows[] = {
    {QozImageWrapMode_None, "none", "None"},
    {QozImageWrapMode_ClampEdge, "clamp", "Clamp Edge"},
    {QozImageWrapMode_Repeat, "repeat", "Repeat"},
    {QozImageWrapMode_MirroredRepeat, "mirror", "Mirror Repeat"},
};
constexpr Enumeration<QozImageWrapMode> wrapModes{rows};

QOZ_DEFINE_ENUMERATION(QozImageWrapMode, wrapModes, R"({
    "title" : "Image Wrap Mode",
    "description" : "Controls what an image displays when the pixels requested are out of range.",
    "keywords" : [ "overlap", "repeat", "clamp", "tile" ], "version" : "1.0.0",
    "dependencies" : [ "QozList_QozImageWrapMode" ] })");
