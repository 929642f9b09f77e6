// A rectangle of one colour.
#pragma once

#include "library/scene/QozLayer.h"
#include "node/Port.h"
#include "type/QozColor.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"
#include "type/QozText.h"

// `rotation`, `width` and `height` share a type, so the compiler would not notice if a caller
// mixed them up.
extern "C" void qoz_layer_make_color__nodeEvent(QozText name, QozColor color, QozPoint2d center, QozReal rotation,
                                                QozReal width, QozReal height, QozLayer *layer);

namespace qoz::node {

struct MakeColorLayer {
    // The title and version are repeated in the JSON of the .cc file and have to change together.
    static constexpr auto identifier = "qoz.layer.make.color", title = "Make Color Layer", version = "1.1.0";
    // The order after `refresh` is that of the event function's parameters, with the output last.
    static constexpr Port ports[] = {
        refresh,
        input<QozText_Type>("name"),
        input<QozColor_Type>("color"),
        input<QozPoint2d_Type>("center"),
        input<QozReal_Type>("rotation"),
        input<QozReal_Type>("width"),
        input<QozReal_Type>("height"),
        output<QozLayer_Type>("layer"),
    };
    static constexpr auto event = qoz_layer_make_color__nodeEvent;
};

} // namespace qoz::node
