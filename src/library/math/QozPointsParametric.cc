/*
 * Evaluates three formulas, one per coordinate, over a grid of parameter values. Curves and
 * surfaces share one path, a curve being a single row without "v". The list is allocated first,
 * with its points at the origin; then a parsed shape is taken from a shared cache, evaluated for
 * every point and given back. While it is out of the cache, a shape belongs to one thread, which
 * is why evaluation needs no lock.
 */
#include "library/math/QozPointsParametric.h"

#include "base/QozLog.h"
#include "library/math/StandardLibrary.h"
#include "platform/core/Immortal.h"

#include <muParser.h>

#include <array>
#include <mutex>

using namespace qoz;

QOZ_MODULE_DETAILS(QozPointsParametric, R"({
    "title" : "QozPointsParametric",
    "dependencies" : [ "QozInteger", "QozPoint3d", "QozReal", "QozText", "QozList_QozPoint3d",
                       "QozMathExpressionParser", "muParser" ] })");

namespace {

// The cache's key. `isSurface` is part of it because the same texts can be valid on a surface and
// invalid on a curve, where "v" is unknown.
struct Formulas {
    std::array<std::string, 3> texts;
    bool isSurface;

    bool operator==(const Formulas &) const = default;
};

/// Parsed formulas, and the variables they read.
class Shape {
public:
    /// Throws `mu::ParserError`.
    explicit Shape(Formulas formulas) : _formulas{std::move(formulas)}
    {
        for (size_t axis = 0; axis < _parsers.size(); ++axis) {
            // To a formula the time is a constant. It is checked as one, but bound as a variable, so that it can
            // change without another parse.
            const auto check = makeParser(axis);
            check->DefineConst("time", 0);
            check->Eval();
            // Not parsed until the first Eval in pointAt.
            _parsers[axis] = makeParser(axis);
            _parsers[axis]->DefineVar("time", &_time);
        }
    }
    // The parsers hold the addresses of `_u`, `_v` and `_time`, so a shape must not move; the
    // cache passes pointers around instead.
    Shape(const Shape &) = delete;
    Shape &operator=(const Shape &) = delete;

    const Formulas &formulas() const { return _formulas; }

    QozPoint3d pointAt(double u, double v, double time)
    {
        std::tie(_u, _v, _time) = std::tie(u, v, time);
        const auto coordinate = [&](size_t axis) { return static_cast<float>(_parsers[axis]->Eval()); };
        return {coordinate(0), coordinate(1), coordinate(2)};
    }

private:
    std::unique_ptr<mu::Parser> makeParser(size_t axis)
    {
        auto parser = makeStandardParser();
        parser->DefineVar("u", &_u);
        if (_formulas.isSurface)
            parser->DefineVar("v", &_v);
        parser->SetExpr(_formulas.texts[axis]);
        return parser;
    }

    Formulas _formulas;
    double _u = 0, _v = 0, _time = 0;
    std::array<std::unique_ptr<mu::Parser>, 3> _parsers;
};

/// The shapes used last. One is taken out while it is in use, so that threads never share its variables.
class ShapeCache {
public:
    std::unique_ptr<Shape> take(const Formulas &formulas)
    {
        std::unique_lock lock{_mutex};
        const auto found = std::ranges::find(_shapes, formulas, &Shape::formulas);
        if (found == _shapes.end()) {
            // Parsing happens outside the lock, so it doesn't hold up other threads. Two threads
            // that miss the same formulas each make a shape, and the cache may then hold both.
            lock.unlock();
            return std::make_unique<Shape>(formulas);
        }
        auto shape = std::move(*found);
        // The moved-from pointer is null, and the next search would dereference it if it stayed.
        _shapes.erase(found);
        return shape;
    }

    void giveBack(std::unique_ptr<Shape> shape)
    {
        std::lock_guard lock{_mutex};
        // Shapes return to the back, so the front one was given back longest ago.
        if (_shapes.size() == capacity)
            _shapes.erase(_shapes.begin());
        _shapes.push_back(std::move(shape));
    }

private:
    static constexpr size_t capacity = 8;

    std::mutex _mutex;
    std::vector<std::unique_ptr<Shape>> _shapes;
};

struct Steps {
    QozInteger count;
    QozReal minimum, maximum;

    double at(QozInteger step) const
    {
        // Avoids dividing 0 by 0.
        if (count == 1)
            return (minimum + maximum) * 0.5;
        // Both ends are included: with a count of 5, steps 0, 2 and 4 lie at 0, 0.5 and 1 of the
        // way.
        return QozReal_lerp(minimum, maximum, static_cast<float>(step) / static_cast<float>(count - 1));
    }
};

QozList_QozPoint3d generate(QozText x, QozText y, QozText z, bool isSurface, QozReal time, Steps u, Steps v)
{
    if (!x || !y || !z || u.count < 1 || v.count < 1)
        return QozListCreate_QozPoint3d();
    uint64_t count;
    // A wrapped product could allocate fewer points than the loops below write. The largest count
    // makes the allocation fail instead.
    if (__builtin_mul_overflow(u.count, v.count, &count))
        count = UINT64_MAX;
    QozList_QozPoint3d points = QozListCreateWithCount_QozPoint3d(count, {});
    QozPoint3d *point = QozListGetData_QozPoint3d(points);
    if (!point)
        return points;

    static Immortal<ShapeCache> cache;
    try {
        // Throws if a formula is invalid; nothing is cached then, so the next call parses it
        // again.
        auto shape = cache->take({{x, y, z}, isSurface});
        for (QozInteger row = 0; row < v.count; ++row)
            for (QozInteger column = 0; column < u.count; ++column)
                *point++ = shape->pointAt(u.at(column), v.at(row), time);
        cache->giveBack(std::move(shape));
    } catch (const mu::ParserError &error) {
        QOZ_LOG("Error: %s", error.GetMsg().c_str());
    }
    return points;
}

} // namespace

QozList_QozPoint3d QozPointsParametric1d_generate(QozText x, QozText y, QozText z, QozInteger subdivisions,
                                                  QozReal time, QozReal uMin, QozReal uMax)
{
    return generate(x, y, z, false, time, {subdivisions, uMin, uMax}, {1, 0, 0});
}

QozList_QozPoint3d QozPointsParametric2d_generate(QozText x, QozText y, QozText z, QozInteger rows, QozInteger columns,
                                                  QozReal time, QozReal uMin, QozReal uMax, QozReal vMin, QozReal vMax)
{
    // "u" runs over the columns and "v" over the rows, so the counts swap places here.
    return generate(x, y, z, true, time, {columns, uMin, uMax}, {rows, vMin, vMax});
}
