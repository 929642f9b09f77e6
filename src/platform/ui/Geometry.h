// Places on the desktop: in points, from the top left corner of the primary screen, with y downwards.
#pragma once

namespace qoz::platform {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point &) const = default;
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size &) const = default;
};

struct Rect {
    Point origin;
    Size size;

    double bottom() const { return origin.y + size.height; }

    /// The edges at the origin belong to the rectangle; the far ones do not.
    bool contains(Point point) const
    {
        return point.x >= origin.x && point.x < origin.x + size.width && point.y >= origin.y && point.y < bottom();
    }

    bool operator==(const Rect &) const = default;
};

} // namespace qoz::platform
