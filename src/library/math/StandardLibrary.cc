/*
 * Gives muParser the functions, the operator and the constant that formulas share. The functions
 * stand in one table per number of arguments, because muParser takes a different function type for
 * each, and small templates adapt angles and noise coordinates to those types. Every call of
 * makeStandardParser builds a new parser from the tables, after a one-time setup that concurrent
 * callers wait for.
 */
#include "library/math/StandardLibrary.h"

#include "library/math/QozGradientNoise.h"

#include <muParser.h>

#include <mutex>

namespace {

// Compositions were tuned with these roundings, so they are not to be made more exact.
constexpr double pi = 3.14159265359, radiansPerDegree = 0.0174532925, degreesPerRadian = 57.2957795;

// The wrapped function is a template argument, so each instance is a plain function pointer, as
// muParser needs. For "sin", 90 becomes about 1.5708 and the result is about 1.
template <double (*function)(double)>
double ofDegrees(double angle)
{
    return function(angle * radiansPerDegree);
}

template <double (*function)(double)>
double inDegrees(double x)
{
    return function(x) * degreesPerRadian;
}

template <auto noise, class... Coordinates>
double noiseAt(Coordinates... coordinates)
{
    return noise({static_cast<float>(coordinates)...});
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = QozReal_clamp((x - edge0) / (edge1 - edge0), 0, 1);
    return t * t * (3 - 2 * t);
}

template <class Function>
struct Named {
    const char *name;
    Function function;
};

// The hyperbolic functions convert degrees as well. "round" takes halves upwards, so -2.5 gives
// -2, where std::round would give -3; "fract" of -0.25 is 0.75.
constexpr Named<mu::fun_type1> unaryFunctions[] = {
    {"deg2rad", [](double x) { return x * radiansPerDegree; }},
    {"rad2deg", [](double x) { return x * degreesPerRadian; }},
    {"sin", ofDegrees<std::sin>},
    {"cos", ofDegrees<std::cos>},
    {"tan", ofDegrees<std::tan>},
    {"asin", inDegrees<std::asin>},
    {"acos", inDegrees<std::acos>},
    {"atan", inDegrees<std::atan>},
    {"sinh", ofDegrees<std::sinh>},
    {"cosh", ofDegrees<std::cosh>},
    {"tanh", ofDegrees<std::tanh>},
    {"asinh", inDegrees<std::asinh>},
    {"acosh", inDegrees<std::acosh>},
    {"atanh", inDegrees<std::atanh>},
    {"round", [](double x) { return std::floor(x + 0.5); }},
    {"floor", std::floor},
    {"ceil", std::ceil},
    {"trunc", std::trunc},
    {"fract", [](double x) { return x - std::floor(x); }},
    {"perlin1d", QozGradientNoise_perlin_QozReal_QozReal},
    {"simplex1d", QozGradientNoise_simplex_QozReal_QozReal},
};

// "atan2" takes y first. "step" is already 1 where `x` equals the edge.
constexpr Named<mu::fun_type2> binaryFunctions[] = {
    {"atan2", [](double y, double x) { return std::atan2(y, x) * degreesPerRadian; }},
    {"step", [](double edge, double x) { return edge <= x ? 1. : 0.; }},
    {"perlin2d", noiseAt<QozGradientNoise_perlin_QozPoint2d_QozReal>},
    {"simplex2d", noiseAt<QozGradientNoise_simplex_QozPoint2d_QozReal>},
};

// "mix" doesn't limit `t`, so values outside 0 to 1 extrapolate; mix(10, 20, 0.25) is 12.5.
constexpr Named<mu::fun_type3> ternaryFunctions[] = {
    {"clamp", QozReal_clamp},
    {"smoothstep", smoothstep},
    {"mix", [](double a, double b, double t) { return a * (1 - t) + b * t; }},
    {"perlin3d", noiseAt<QozGradientNoise_perlin_QozPoint3d_QozReal>},
    {"simplex3d", noiseAt<QozGradientNoise_simplex_QozPoint3d_QozReal>},
};

constexpr Named<mu::fun_type4> quaternaryFunctions[] = {
    {"perlin4d", noiseAt<QozGradientNoise_perlin_QozPoint4d_QozReal>},
    {"simplex4d", noiseAt<QozGradientNoise_simplex_QozPoint4d_QozReal>},
};

/// The parser library sets up its shared state on first use, without a lock.
void useOnce()
{
    mu::Parser parser;
    parser.SetExpr("1.5");
    parser.Eval();
}

} // namespace

void QozMathExpressionParser_defineStandardLibrary(mu::Parser *parser)
{
    const auto define = [&](const auto &functions) {
        for (const auto &[name, function] : functions)
            parser->DefineFun(name, function);
    };
    define(unaryFunctions);
    define(binaryFunctions);
    define(ternaryFunctions);
    define(quaternaryFunctions);

    constexpr bool foldable = true;
    // If it were foldable, muParser could compute a call with constant arguments once, while
    // parsing, and every evaluation would repeat that number.
    parser->DefineFun("random", QozReal_random, !foldable);
    // Binds like "*" and "/", from the left: 7 % 4 * 2 is 6. The result takes the sign of the left
    // operand, so (0 - 7) % 4 is -3.
    parser->DefineOprt("%", std::fmod, mu::prMUL_DIV, mu::oaLEFT, foldable);
    parser->DefineConst("PI", pi);
}

std::unique_ptr<mu::Parser> qoz::makeStandardParser()
{
    static std::once_flag once;
    std::call_once(once, useOnce);
    auto parser = std::make_unique<mu::Parser>();
    QozMathExpressionParser_defineStandardLibrary(parser.get());
    return parser;
}
