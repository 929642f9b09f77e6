// A rectangle whose colour changes along a line, with grain.
#pragma once

#include "library/scene/QozLayer.h"
#include "node/Port.h"
#include "type/QozColor.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"
#include "type/QozText.h"

// The three points share a type, and so do the four numbers, so only their order tells them apart.
// The gradient's own inputs come first, then those that place and size the rectangle.
extern "C" void qoz_layer_make_gradient_linear__nodeEvent(QozText name, QozList_QozColor colors,
                                                          QozPoint2d gradientStart, QozPoint2d gradientEnd,
                                                          QozReal gradientNoiseAmount, QozPoint2d layerCenter,
                                                          QozReal layerRotation, QozReal layerWidth,
                                                          QozReal layerHeight, QozLayer *layer);

namespace qoz::node {

struct MakeLinearGradientLayer {
    // The title and version are repeated in the JSON of the .cc file and have to change together.
    static constexpr auto identifier = "qoz.layer.make.gradient.linear", title = "Make Linear Gradient Layer",
                          version = "1.1.0";
    // These follow the event function above and not the library call behind it, so
    // `gradientNoiseAmount` stands between the gradient's end and the layer's centre.
    static constexpr Port ports[] = {
        refresh,
        input<QozText_Type>("name"),
        input<QozList_QozColor_Type>("colors"),
        input<QozPoint2d_Type>("gradientStart"),
        input<QozPoint2d_Type>("gradientEnd"),
        input<QozReal_Type>("gradientNoiseAmount"),
        input<QozPoint2d_Type>("layerCenter"),
        input<QozReal_Type>("layerRotation"),
        input<QozReal_Type>("layerWidth"),
        input<QozReal_Type>("layerHeight"),
        output<QozLayer_Type>("layer"),
    };
    static constexpr auto event = qoz_layer_make_gradient_linear__nodeEvent;
};

} // namespace qoz::node
