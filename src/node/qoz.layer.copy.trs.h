// A group of copies of a layer, each moved, turned and scaled by its own item of three lists.
#pragma once

#include "library/scene/QozLayer.h"
#include "node/Port.h"
#include "type/QozPoint2d.h"
#include "type/QozReal.h"

extern "C" void qoz_layer_copy_trs__nodeEvent(QozLayer layer, QozList_QozPoint2d translations,
                                              QozList_QozReal rotations, QozList_QozPoint2d scales, QozLayer *copies);

namespace qoz::node {

struct CopyLayer {
    static constexpr auto identifier = "qoz.layer.copy.trs", title = "Copy Layer", version = "2.0.1";
    static constexpr Port ports[] = {
        refresh,
        input<QozLayer_Type>("layer"),
        input<QozList_QozPoint2d_Type>("translations"),
        input<QozList_QozReal_Type>("rotations"),
        input<QozList_QozPoint2d_Type>("scales"),
        output<QozLayer_Type>("copies"),
    };
    static constexpr auto event = qoz_layer_copy_trs__nodeEvent;
};

} // namespace qoz::node
