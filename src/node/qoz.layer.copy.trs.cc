/*
 * Makes as many copies as the longest of the three lists has items, and puts them in one group.
 * The shorter lists are extended by extrapolation, so lists of 3, 1 and 2 items give three copies.
 */
#include "node/qoz.layer.copy.trs.h"

#include "node/ListBuilding.h"
#include "node/PlanarTransform.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_layer_copy_trs, R"({
    "title" : "Copy Layer", "keywords" : [ "duplicate", "clone", "array", "instance", "instantiate", "populate" ],
    "version" : "2.0.1", "node" : { "exampleCompositions" : [ ] } })");

namespace {

QozReal extrapolate(QozReal before, QozReal last, size_t steps)
{
    return last + (last - before) * static_cast<QozReal>(steps);
}

QozPoint2d extrapolate(QozPoint2d before, QozPoint2d last, size_t steps)
{
    return QozPoint2d_add(last, QozPoint2d_multiply(QozPoint2d_subtract(last, before), static_cast<float>(steps)));
}

/// Past its end, a list goes on by its last step.
template <class T>
T continued(std::span<T> values, size_t i)
{
    // The list must not be empty, or this would wrap round; the caller returns early in that case.
    const size_t last = values.size() - 1;
    // With {10, 20} and i = 3, the step of 10 is added twice to 20, which gives 40. A single item
    // serves as both points, so its step is zero and it repeats.
    return i <= last ? values[i] : extrapolate(values[last ? last - 1 : 0], values[last], i - last);
}

} // namespace

void qoz_layer_copy_trs__nodeEvent(QozLayer layer, QozList_QozPoint2d translations, QozList_QozReal rotations,
                                   QozList_QozPoint2d scales, QozLayer *copies)
{
    const auto [shortest, longest] =
        std::minmax({items(translations).size(), items(rotations).size(), items(scales).size()});
    // One empty list is enough to end here, since it has no item to go on from.
    if (shortest == 0) {
        *copies = QozLayer_makeEmpty();
        return;
    }

    // Straight into the group's own list: a list of layers on the way would double the copying and the counting.
    const auto children = generateList<QozSceneObject_Type>(longest, [&](size_t i) {
        // Starts from the original layer each time, so the transforms do not pile up from copy to
        // copy.
        QozSceneObject copy = layer.sceneObject;
        copy.transform = QozTransform_composite(copy.transform, planarTransform(continued(items(translations), i),
                                                                                continued(items(rotations), i),
                                                                                continued(items(scales), i)));
        return copy;
    });
    *copies = {QozSceneObject_makeGroup(children, QozTransform_makeFrom2d(QozTransform2d_makeIdentity()))};
}
