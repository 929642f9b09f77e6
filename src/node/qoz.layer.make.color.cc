/*
 * Forwards the inputs in their given order to the library's function for colour layers and stores
 * the result; no input is checked or changed on the way.
 */
#include "node/qoz.layer.make.color.h"

QOZ_MODULE_DETAILS(qoz_layer_make_color, R"({
    "title" : "Make Color Layer", "keywords" : [ "backdrop", "background", "billboard", "sprite", "image", "tone",
    "chroma", "rectangle", "square" ], "version" : "1.1.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_layer_make_color__nodeEvent(QozText name, QozColor color, QozPoint2d center, QozReal rotation, QozReal width,
                                     QozReal height, QozLayer *layer)
{
    *layer = QozLayer_makeColor(name, color, center, rotation, width, height);
}
