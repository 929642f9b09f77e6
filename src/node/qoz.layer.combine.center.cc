/*
 * Groups the layers under an identity transform, so the bounds are measured before any turning or
 * scaling, and then replaces that transform.
 */
#include "node/qoz.layer.combine.center.h"

#include "node/PlanarTransform.h"

QOZ_MODULE_DETAILS(qoz_layer_combine_center, R"({
    "title" : "Combine Layers", "keywords" : [ "group", "join", "together", "merge" ], "version" : "1.0.0",
    "node" : { "exampleCompositions" : [ ] } })");

void qoz_layer_combine_center__nodeEvent(QozPoint2d center, QozReal rotation, QozPoint2d scale, QozList_QozLayer layers,
                                         QozLayer *layer)
{
    *layer = QozLayer_makeGroup(layers, QozTransform2d_makeIdentity());
    QozSceneObject &group = layer->sceneObject;
    const QozPoint3d middle = QozSceneObject_bounds(group).center;
    // Moving the middle to the origin first makes it the fixed point of the rotation and scale.
    group.transform = QozTransform_composite(qoz::node::planarTransform({-middle.x, -middle.y}, 0, {1, 1}),
                                             qoz::node::planarTransform({0, 0}, rotation, scale));
    // Added last, so it is neither turned nor scaled.
    group.transform.translation = QozPoint3d_add(group.transform.translation, {center.x, center.y, 0});
}
