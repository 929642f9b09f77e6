/*
 * Checks transforms by their effect on points and matrices, since one rotation can be written as
 * Euler angles, a quaternion or a target. Most values pass through a matrix of 16 floats stored by
 * columns, with the translation in elements 12 to 14. Rectangles, given by center and size, and
 * the pixel grid of billboards are checked at the end.
 */
#include "harness/Harness.h"
#include "type/Components.h"
#include "type/QozTransform.h"

#include <numbers>

using namespace qoz;

namespace {

using Matrix = std::array<float, 16>;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
constexpr QozPoint3d unit{1, 1, 1}, angles{0.3f, -0.5f, 1.1f};

Matrix matrixOf(QozTransform transform)
{
    Matrix matrix;
    QozTransform_getMatrix(transform, matrix.data());
    return matrix;
}

/// Compares any two values that are made of floats.
template <class T>
void expectNear(T actual, std::type_identity_t<T> expected, std::source_location at = std::source_location::current())
{
    // The expected type isn't deduced, so callers can pass a plain braced list. The location is a
    // default argument and thus names the caller's line, not this one.
    EXPECT_THAT(components::of(actual), testing::Pointwise(testing::FloatNear(1e-5f), components::of(expected)))
        << "line " << at.line();
}

} // namespace

TEST(Transform, ScalesThenRotatesThenTranslates)
{
    const auto apply = [](QozTransform t, QozPoint3d p) { return QozTransform_transformPoint(matrixOf(t).data(), p); };
    // The scale makes (2, 3, 1) of the point, the quarter turn (-3, 2, 1), and the translation (7,
    // 22, 1). Another order would give another point.
    expectNear(apply(QozTransform_makeFrom2d({{10, 20}, quarterTurn, {2, 3}}), {1, 1, 1}), {7, 22, 1});
    // The turn about x comes first and takes y to z, then the turn about y takes z to x.
    expectNear(apply(QozTransform_makeEuler({}, {quarterTurn, quarterTurn, 0}, unit), {0, 1, 0}), {1, 0, 0});
    // Forward is -z, so one step forward from x = 1 toward the target ends at x = 2. The up
    // direction needn't have length 1.
    expectNear(apply(QozTransform_makeFromTarget({1, 0, 0}, {5, 0, 0}, {0, 2, 0}), {0, 1, -1}), {2, 1, 0});

    const QozTransform move = QozTransform_makeEuler({1, 0, 0}, {}, unit);
    // The quaternion isn't normalized. Its equal z and w parts still mean a quarter turn about z.
    const QozTransform turn = QozTransform_makeQuaternion({}, {0, 0, 2, 2}, unit);
    // The first argument is applied first: the origin moves to (1, 0, 0) and is then turned to (0,
    // 1, 0). Swapped, the turn leaves the origin in place and just the move shows.
    expectNear(apply(QozTransform_composite(move, turn), {}), {0, 1, 0});
    expectNear(apply(QozTransform_composite(turn, move), {}), {1, 0, 0});
    expectNear(QozTransform_getDirection(turn), {0, 1, 0});
}

TEST(Transform, RotationsConvertBetweenTheirForms)
{
    const QozTransform euler = QozTransform_makeEuler({}, angles, unit);
    const QozTransform fromMatrix = QozTransform_makeFromMatrix4x4(matrixOf(euler).data());
    expectNear(QozTransform_getEuler(fromMatrix), angles);
    expectNear(matrixOf(QozTransform_makeQuaternion({}, fromMatrix.quaternion, unit)), matrixOf(euler));

    const Matrix m = matrixOf(euler);
    // The matrix is stored by columns, so a row is made of every fourth element.
    const QozPoint3d rows[] = {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}, {m[2], m[6], m[10]}};
    expectNear(QozTransform_quaternionFromBasis(rows), QozTransform_getQuaternion(euler));

    // With y at a quarter turn, x and z turn about the same axis and can't be told apart. The
    // whole turn is then given to x, and z is 0.
    const Matrix locked = matrixOf(QozTransform_makeEuler({}, {0.4f, quarterTurn, 0}, unit));
    expectNear(QozTransform_getEuler(QozTransform_makeFromMatrix4x4(locked.data())), {0.4f, quarterTurn, 0});
}

TEST(Transform, SurvivesAScaleOfZero)
{
    // An axis scaled to zero leaves a column without direction, so the rotation can't simply be
    // read from the matrix.
    for (QozPoint3d rotation : {QozPoint3d{}, QozPoint3d{0, 0, quarterTurn}, angles})
        for (QozPoint3d scale : {QozPoint3d{2, 0, 4}, {2, 0, 0}, {0, 0, 4}, {0, 0, 0}, {1e-30f, 1, 1}}) {
            SCOPED_TRACE(components::join(components::of(scale)));
            const Matrix matrix = matrixOf(QozTransform_makeEuler({1, 2, 3}, rotation, scale));
            const QozTransform transform = QozTransform_makeFromMatrix4x4(matrix.data());
            // Allows just a few units in the last place, far less than the check of the reread
            // text below.
            EXPECT_THAT(matrixOf(transform), testing::Pointwise(testing::FloatEq(), matrix));
            // The text form holds only the quaternion, which is right only if the missing axes were made up well.
            const Matrix reread =
                matrixOf(QozTransform_makeFromString(CString{QozTransform_getString(transform)}.get()));
            EXPECT_THAT(reread, testing::Pointwise(testing::FloatNear(2e-3f), matrix));
        }
}

TEST(Transform, MatricesAreInvertedAndMultipliedInPlace)
{
    const Matrix matrix = matrixOf(QozTransform_makeEuler({1, 2, 3}, angles, {2, 3, 4}));
    Matrix result = matrix;
    // Input and output are the same array here and again below, so neither function may write an
    // element that it still has to read.
    QozTransform_invertMatrix4x4(result.data(), result.data());
    QozTransform_multiplyMatrices4x4(matrix.data(), result.data(), result.data());
    expectNear(result, matrixOf(QozTransform_makeIdentity()));
}

TEST(Transform, BillboardsSnapToPixels)
{
    // The viewport is 200 pixels wide and spans 2 units, so a pixel is 0.01. An x of 0.019
    // therefore snaps to 0.01, and a width of 100 pixels becomes 1. An odd width puts the center
    // on half a pixel, 0.005.
    const auto billboard = [](QozInteger width, QozInteger height, QozReal x, QozInteger viewportHeight) {
        Matrix m;
        QozTransform_getBillboardMatrix(width, height, x, 0, 200, viewportHeight, m.data());
        return QozRectangle_make(m[12], m[13], m[0], m[5]);
    };
    expectNear(billboard(100, 50, 0.019, 100), {{0.01f, 0}, {1, 0.5f}});
    expectNear(billboard(101, 51, 0, 101), {{0.005f, -0.01f}, {1.01f, 0.51f}});
}

TEST(Rectangle, IntersectsUnitesAndTransforms)
{
    constexpr QozRectangle square{{0, 0}, {1, 1}};
    // The square spans -0.5 to 0.5 and the other 0 to 1 in x, so they share 0 to 0.5. Rectangles
    // that merely touch, as on the next line, share nothing.
    expectNear(QozPoint2d_rectangleIntersection(square, {{0.5f, 0}, {1, 3}}), {{0.25f, 0}, {0.5f, 1}});
    expectNear(QozPoint2d_rectangleIntersection(square, {{1, 0}, {1, 1}}), {});
    expectNear(QozPoint2d_rectangleIntersection(square, {{0, -2}, {1, 1}}), {});
    // A rectangle without area still counts as a point: x then spans -0.5 to 1.5 and y -2.5 to
    // 0.5.
    expectNear(QozPoint2d_rectangleUnion(square, {{1.5f, -2.5f}, {0, 0}}), {{0.5f, -1}, {2, 3}});
    const Matrix turn = matrixOf(QozTransform_makeFrom2d({{1, 0}, quarterTurn, {1, 1}}));
    expectNear(QozTransform_transformRectangle(turn.data(), {{1, 0}, {2, 4}}), {{1, 1}, {4, 2}});
}
