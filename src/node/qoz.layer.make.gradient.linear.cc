/*
 * Forwards the inputs to the library's function for linear gradients, which takes them in another
 * order: the noise amount stands before the layer's centre in the node, but comes last in the
 * call. It shares its type with the rotation, width and height, so a slip among these would still
 * compile.
 */
#include "node/qoz.layer.make.gradient.linear.h"

QOZ_MODULE_DETAILS(qoz_layer_make_gradient_linear, R"({
    "title" : "Make Linear Gradient Layer", "keywords" : [ "backdrop", "background", "billboard", "sprite", "image",
    "rectangle", "square" ], "version" : "1.1.0", "node" : { "exampleCompositions" : [ ] } })");

void qoz_layer_make_gradient_linear__nodeEvent(QozText name, QozList_QozColor colors, QozPoint2d gradientStart,
                                               QozPoint2d gradientEnd, QozReal gradientNoiseAmount,
                                               QozPoint2d layerCenter, QozReal layerRotation, QozReal layerWidth,
                                               QozReal layerHeight, QozLayer *layer)
{
    *layer = QozLayer_makeLinearGradient(name, colors, gradientStart, gradientEnd, layerCenter, layerRotation,
                                         layerWidth, layerHeight, gradientNoiseAmount);
}
