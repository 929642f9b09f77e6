#include "library/math/QozGradientNoise.h"

#include "base/NoisePermutation.h"
#include "type/Components.h"

#include <numeric>

using namespace qoz;

QOZ_MODULE_DETAILS(QozGradientNoiseCommon, R"({
    "title" : "QozGradientNoiseCommon", "dependencies" : [ "QozReal", "QozPoint2d", "QozPoint3d", "QozPoint4d" ] })");

namespace {

template <size_t N>
using Vector = std::array<double, N>;

int permute(int value)
{
    return qoz::noisePermutation[value & 255];
}

/// The low bits of a whole number. Those of a huge double are all zero, and a non-number has none.
int latticeIndex(double whole)
{
    return std::fabs(whole) < 0x1p62 ? static_cast<int>(static_cast<int64_t>(whole) & 255) : 0;
}

double negateIf(int condition, double value)
{
    return condition ? -value : value;
}

// A gradient is chosen by a corner's hash; these give its dot product with the offset from that corner.

double perlinGradient(int hash, Vector<1> offset)
{
    return negateIf(hash & 8, (hash & 7) + 1) * offset[0];
}

double perlinGradient(int hash, Vector<3> offset)
{
    const auto [x, y, z] = offset;
    const int h = hash & 15;
    return negateIf(h & 1, h < 8 ? x : y) + negateIf(h & 2, h < 4 ? y : h == 12 || h == 14 ? x : z);
}

double perlinGradient(int hash, Vector<2> offset)
{
    return perlinGradient(hash, Vector<3>{offset[0], offset[1], 0});
}

double perlinGradient(int hash, Vector<4> offset)
{
    const auto [x, y, z, w] = offset;
    const Vector<3> choices[] = {{y, z, w}, {w, x, y}, {z, w, x}, {y, z, w}};
    const auto [a, b, c] = choices[hash >> 3 & 3];
    return negateIf(~hash & 4, a) + negateIf(~hash & 2, b) + negateIf(~hash & 1, c);
}

double simplexGradient(int hash, Vector<2> offset)
{
    const auto [x, y] = offset;
    return negateIf(hash & 1, hash & 4 ? y : x) + negateIf(hash & 2, 2 * (hash & 4 ? x : y));
}

double simplexGradient(int hash, Vector<3> offset)
{
    return perlinGradient(hash, offset);
}

double simplexGradient(int hash, Vector<4> offset)
{
    const auto [x, y, z, w] = offset;
    const int h = hash & 31;
    return negateIf(h & 1, h < 24 ? x : y) + negateIf(h & 2, h < 16 ? y : z) + negateIf(h & 4, h < 8 ? z : w);
}

/// Blends the gradients at the corners of the lattice cell, along one axis after another.
template <size_t N>
double perlin(Vector<N> position)
{
    std::array<int, N> cell;
    Vector<N> fraction;
    for (size_t axis = 0; axis < N; ++axis) {
        const double whole = std::floor(position[axis]);
        cell[axis] = latticeIndex(whole);
        fraction[axis] = position[axis] - whole;
    }

    Vector<1 << N> values;
    for (size_t corner = 0; corner < values.size(); ++corner) {
        int hash = 0;
        Vector<N> offset;
        for (size_t axis = 0; axis < N; ++axis) {
            const int step = corner >> axis & 1;
            hash = permute(hash + cell[axis] + step);
            offset[axis] = fraction[axis] - step;
        }
        // One and two dimensions are hashed as slices through the next higher one.
        values[corner] = perlinGradient(N < 3 ? permute(hash) : hash, offset);
    }

    for (size_t axis = 0; axis < N; ++axis) {
        const double t = fraction[axis], fade = t * t * t * (t * (t * 6 - 15) + 10);
        for (size_t i = 0; i < values.size() >> (axis + 1); ++i)
            values[i] = values[2 * i] + fade * (values[2 * i + 1] - values[2 * i]);
    }
    return N == 1 ? values[0] * 0.25 : values[0];
}

double simplex(Vector<1> position)
{
    const double whole = std::floor(position[0]);
    double sum = 0;
    for (int step : {0, 1}) {
        const double offset = position[0] - whole - step;
        const auto t = static_cast<float>(1 - offset * offset);
        sum += t * t * (t * t) * perlinGradient(permute(latticeIndex(whole) + step), Vector<1>{offset});
    }
    return sum * 0.395f;
}

struct SimplexLattice {
    double skew, unskew;
    double reach; ///< The square of the distance at which a corner's influence ends.
    double scale;
};

/// For two, three and four dimensions.
constexpr SimplexLattice simplexLattices[] = {
    {0.366025403, 0.211324865, 0.5, 46},
    {0.333333333, 0.166666667, 0.6f, 32},
    {0.309016994, 0.138196601, 0.6f, 27},
};

/// For each axis, how many others have a larger offset: the way through the simplex steps along them in that order.
template <size_t N>
std::array<size_t, N> stepOrder(Vector<N> offset)
{
    std::array<size_t, N> order{};
    for (size_t a = 0; a < N; ++a)
        for (size_t b = a + 1; b < N; ++b)
            ++order[offset[a] > offset[b] || (N == 3 && offset[a] == offset[b]) ? b : a];
    return order;
}

/// Sums the gradients at the corners of the simplex, each fading with its distance.
template <size_t N>
double simplex(Vector<N> position)
{
    constexpr SimplexLattice lattice = simplexLattices[N - 2];
    const double skew = std::accumulate(position.begin(), position.end(), 0.) * lattice.skew;
    Vector<N> cell, inCell;
    std::ranges::transform(position, cell.begin(), [&](double coordinate) { return std::floor(coordinate + skew); });
    const double unskew = std::accumulate(cell.begin(), cell.end(), 0.) * lattice.unskew;
    for (size_t axis = 0; axis < N; ++axis)
        inCell[axis] = position[axis] - (cell[axis] - unskew);

    const auto order = stepOrder(inCell);
    double sum = 0;
    for (size_t corner = 0; corner <= N; ++corner) {
        int hash = 0;
        Vector<N> offset;
        for (size_t axis = N; axis-- > 0;) {
            const int step = order[axis] < corner;
            hash = permute(hash + latticeIndex(cell[axis]) + step);
            offset[axis] = inCell[axis] - step + static_cast<double>(corner) * lattice.unskew;
        }
        double t = lattice.reach;
        for (double distance : offset)
            t -= distance * distance;
        sum += t < 0 ? 0 : t * t * (t * t) * simplexGradient(hash, offset);
    }
    return sum * lattice.scale;
}

/// The coordinates of `sign * position + shift`, taken in the position's own precision.
template <class Position>
auto coordinates(Position position, float sign, float shift)
{
    if constexpr (std::is_same_v<Position, QozReal>) {
        return Vector<1>{sign * position + shift};
    } else {
        Vector<components::count<Position>> moved;
        std::ranges::transform(components::of(position), moved.begin(), [&](float c) { return sign * c + shift; });
        return moved;
    }
}

/// The components of a result are the noise at different places.
template <class Result, class Position, class Noise>
Result sample(Position position, Noise noise)
{
    const auto at = [&](float sign, float shift) { return noise(coordinates(position, sign, shift)); };
    if constexpr (std::is_same_v<Result, QozReal>)
        return at(1, 0);
    else if constexpr (std::is_same_v<Result, QozPoint2d>)
        return QozPoint2d_make(at(1, 0), std::is_same_v<Position, QozReal> ? at(1, 1) : at(-1, 0));
    else
        return components::make<Result>([&](size_t i) { return at(1, static_cast<float>(i) - 1); });
}

} // namespace

#define QOZ_DEFINE_NOISE(family, Position, Result)                                                                     \
    Result QozGradientNoise_##family##_##Position##_##Result(Position position)                                        \
    {                                                                                                                  \
        return sample<Result>(position, [](auto vector) { return family(vector); });                                   \
    }

QOZ_FOR_EACH_NOISE(QOZ_DEFINE_NOISE)
