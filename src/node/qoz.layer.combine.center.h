// Groups layers, turns and scales the group about the centre of its bounds, and puts that centre at a point.
#pragma once

#include "library/scene/QozLayer.h"
#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"

extern "C" void qoz_layer_combine_center__nodeEvent(QozPoint2d center, QozReal rotation, QozPoint2d scale,
                                                    QozList_QozLayer layers, QozLayer *layer);

namespace qoz::node {

struct CombineLayers {
    static constexpr auto identifier = "qoz.layer.combine.center", title = "Combine Layers", version = "1.0.0";
    static constexpr Port ports[] = {
        refresh,
        input<QozPoint2d_Type>("center"),
        input<QozReal_Type>("rotation"),
        input<QozPoint2d_Type>("scale"),
        input<QozList_QozLayer_Type>("layers"),
        output<QozLayer_Type>("layer"),
    };
    static constexpr auto event = qoz_layer_combine_center__nodeEvent;
};

} // namespace qoz::node
