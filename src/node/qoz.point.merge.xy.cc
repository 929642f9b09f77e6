/*
 * Pairs two lists of reals into points. Each list is read through a `Coordinates` of its own,
 * which hands out the values one by one and, once they run out, continues from the last two it
 * gave.
 */
#include "node/qoz.point.merge.xy.h"

#include "node/ListBuilding.h"

using namespace qoz;
using namespace qoz::node;

QOZ_MODULE_DETAILS(qoz_point_merge_xy, R"({
    "title" : "Merge XY Lists", "keywords" : [ "append", "join", "together", "combine", "collate", "interleave",
    "match", "zip" ], "version" : "1.0.0", "node" : { "exampleCompositions" : [ ] } })");

namespace {

// A reader with a position: successive calls of `next` give successive values, so one object
// serves one pass.
class Coordinates {
public:
    explicit Coordinates(std::span<const QozReal> values) : _remaining{values} {}

    // The value is narrowed to `float` on return alone; the history stays in `QozReal`, so
    // rounding does not build up while extrapolating.
    float next()
    {
        const QozReal value = _remaining.empty() ? extrapolate() : take();
        _beforeLast = std::exchange(_last, value);
        return static_cast<float>(value);
    }

private:
    // Must not be called with nothing left. `exchange` returns the old span, whose front is the
    // item just passed over.
    QozReal take() { return std::exchange(_remaining, _remaining.subspan(1)).front(); }

    QozReal extrapolate() const
    {
        // The last step is repeated: after 1 and 3 come 5 and 7.
        if (!std::isnan(_beforeLast))
            return 2 * _last - _beforeLast;
        // A single item is repeated, and an empty list gives zeros.
        return std::isnan(_last) ? 0 : _last;
    }

    std::span<const QozReal> _remaining;
    // NAN marks a value that has not been given yet.
    QozReal _last = NAN, _beforeLast = NAN;
};

} // namespace

void qoz_point_merge_xy__nodeEvent(QozList_QozReal x, QozList_QozReal y, QozList_QozPoint2d *points)
{
    Coordinates xs{items(x)}, ys{items(y)};
    *points = generateList<QozPoint2d_Type>(std::max(items(x).size(), items(y).size()), [&](size_t) {
        // The index is unused, so the points have to be made in order, once each.
        return QozPoint2d{xs.next(), ys.next()};
    });
}
