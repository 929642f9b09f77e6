/*
 * Turns corners into centre and size; a union takes the outermost corners of both boxes and turns
 * them back.
 */
#include "library/graphics/QozBox.h"

#include <algorithm>

QozBox QozBox_makeWithPoints(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax)
{
    // Adding in double keeps two huge floats from overflowing before they are halved.
    const auto middle = [](double low, double high) { return static_cast<float>((low + high) / 2); };
    return {{middle(xmin, xmax), middle(ymin, ymax), middle(zmin, zmax)}, {xmax - xmin, ymax - ymin, zmax - zmin}};
}

QozBox QozBox_encapsulate(QozBox a, QozBox b)
{
    const auto low = [&](float QozPoint3d::*axis) {
        return std::min(a.center.*axis - a.size.*axis / 2, b.center.*axis - b.size.*axis / 2);
    };
    const auto high = [&](float QozPoint3d::*axis) {
        return std::max(a.center.*axis + a.size.*axis / 2, b.center.*axis + b.size.*axis / 2);
    };
    constexpr auto x = &QozPoint3d::x, y = &QozPoint3d::y, z = &QozPoint3d::z;
    // Along one axis, -1 to 1 and 2 to 4 give -1 to 4: centre 1.5, size 5.
    return QozBox_makeWithPoints(low(x), high(x), low(y), high(y), low(z), high(z));
}
