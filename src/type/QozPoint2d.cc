/*
 * Gives two-dimensional points their JSON, summary, comparison and random functions through the
 * shared component helpers, and combines rectangles. A rectangle is stored as centre and size, so
 * both rectangle functions split it into one extent per axis, work on x and y apart, and put the
 * results together again.
 */
#include "type/QozPoint2d.h"

#include "type/Components.h"

#include <optional>

using namespace qoz;

QOZ_DEFINE_TYPE(QozPoint2d, R"({
    "title" : "2D Point", "description" : "A floating-point 2-dimensional Cartesian spatial location.",
    "keywords" : [ "coordinate" ], "version" : "1.0.0", "dependencies" : [ "QozReal", "QozText" ] })");
QOZ_DEFINE_LIST(QozPoint2d);

namespace {

/// A rectangle's extent along one axis.
struct Extent {
    // A centre of 3 and a size of 4 give 1 and 5. A negative size leaves low above high.
    double low, high;

    Extent(double center, double size) : low{center - size / 2}, high{center + size / 2} {}
};

/// The centre and size of what two extents share, in single precision; nothing if that is less than the tolerance.
std::optional<std::pair<float, float>> intersect(Extent a, Extent b)
{
    const auto aLow = static_cast<float>(a.low), aHigh = static_cast<float>(a.high);
    const auto bLow = static_cast<float>(b.low), bHigh = static_cast<float>(b.high);
    // Extents from 0 to 2 and from 2 to 5 only touch: 2 is less than 2.00001, so they share
    // nothing.
    if (aHigh < bLow + float{tolerance} || bHigh < aLow + float{tolerance})
        return std::nullopt;
    // Extents from 0 to 4 and from 3 to 9 share 3 to 4, which gives centre 3.5 and size 1.
    const float low = std::max(aLow, bLow), high = std::min(aHigh, bHigh);
    return std::pair{(low + high) / 2, high - low};
}

// A gap between the extents is taken in: 0 to 1 and 4 to 6 give centre 3 and size 6. The sums stay
// in double precision until the return.
std::pair<float, float> unite(Extent a, Extent b)
{
    const double low = std::min(a.low, b.low), high = std::max(a.high, b.high);
    return {(low + high) / 2, high - low};
}

} // namespace

QozPoint2d QozPoint2d_makeFromJson(json_object *json)
{
    return components::read<QozPoint2d>(json);
}

json_object *QozPoint2d_getJson(QozPoint2d value)
{
    return components::write(value);
}

char *QozPoint2d_getSummary(QozPoint2d value)
{
    return copyString(components::join(components::of(value)));
}

bool QozPoint2d_areEqual(QozPoint2d a, QozPoint2d b)
{
    // A component that is not a number matches nothing, itself included.
    return components::allMatch(a, b, [](double p, double q) { return std::fabs(p - q) < tolerance; });
}

QozPoint2d QozPoint2d_random(QozPoint2d minimum, QozPoint2d maximum)
{
    return components::random(minimum, maximum);
}

QozPoint2d QozPoint2d_randomWithState(unsigned short state[3], QozPoint2d minimum, QozPoint2d maximum)
{
    return components::random(state, minimum, maximum);
}

QozRectangle QozPoint2d_rectangleIntersection(QozRectangle a, QozRectangle b)
{
    const auto x = intersect({a.center.x, a.size.x}, {b.center.x, b.size.x});
    const auto y = intersect({a.center.y, a.size.y}, {b.center.y, b.size.y});
    // One axis without overlap is enough to give the zero rectangle.
    return x && y ? QozRectangle_make(x->first, y->first, x->second, y->second) : QozRectangle{};
}

QozRectangle QozPoint2d_rectangleUnion(QozRectangle a, QozRectangle b)
{
    const auto [x, width] = unite({a.center.x, a.size.x}, {b.center.x, b.size.x});
    const auto [y, height] = unite({a.center.y, a.size.y}, {b.center.y, b.size.y});
    return QozRectangle_make(x, y, width, height);
}
