// The 4 × 4 matrices of transforms.
#include "type/Components.h"
#include "type/QozTransform.h"

using namespace qoz;

// Each axis is multiplied as a whole by its own scale, which is what makes the scaling come before
// the rotation. With an x scale of 2 and a rotated x axis of (0, 1, 0), the first column is (0, 2,
// 0, 0).
void QozTransform_getMatrix(QozTransform transform, float *matrix)
{
    const auto scale = components::of(transform.scale), translation = components::of(transform.translation);
    for (size_t i = 0; i < 3; ++i) {
        for (size_t row = 0; row < 3; ++row)
            matrix[4 * i + row] = transform.rotation[3 * i + row] * scale[i];
        matrix[4 * i + 3] = 0;
        matrix[12 + i] = translation[i];
    }
    matrix[15] = 1;
}

// Goes through matrices, so the result is of type quaternion whatever the inputs were, and their
// angles or targets are not kept. Uneven scaling followed by a rotation can shear, which the maker
// from a matrix preserves.
QozTransform QozTransform_composite(QozTransform a, QozTransform b)
{
    float first[16], second[16], product[16];
    QozTransform_getMatrix(a, first);
    QozTransform_getMatrix(b, second);
    QozTransform_multiplyMatrices4x4(first, second, product);
    return QozTransform_makeFromMatrix4x4(product);
}

void QozTransform_invertMatrix4x4(const float *matrix, float *inverse)
{
    // The axes are at right angles, so each, divided by the square of its length, is a row of the inverse.
    float result[16] = {};
    for (size_t i = 0; i < 3; ++i) {
        const auto [x, y, z] = QozPoint3d{matrix[4 * i], matrix[4 * i + 1], matrix[4 * i + 2]};
        // No axis may have length 0. For an x axis of (2, 0, 0) and a translation of 6 along x,
        // the row (2, 0, 0, -12) times 1/4 gives (0.5, 0, 0, -3), which takes 16 back to 5.
        const float shrink = 1 / QozPoint3d_magnitude({x, y, z});
        const float row[] = {x, y, z, -(x * matrix[12] + y * matrix[13] + z * matrix[14])};
        // Writing along the columns transposes the axis into a row.
        for (size_t column = 0; column < 4; ++column)
            result[4 * column + i] = row[column] * shrink * shrink;
    }
    result[15] = 1;
    std::ranges::copy(result, inverse);
}

QozRectangle QozTransform_transformRectangle(const float *matrix, QozRectangle rectangle)
{
    // The arguments are fractions of the size, measured from the centre.
    const auto corner = [&](float x, float y) {
        const auto [center, size] = rectangle;
        return QozTransform_transformPoint(matrix, {center.x + x * size.x, center.y + y * size.y, 0});
    };
    const QozPoint3d a = corner(-0.5f, 0.5f), b = corner(0.5f, 0.5f), c = corner(-0.5f, -0.5f), d = corner(0.5f, -0.5f);
    // A rotation or a negative scale can bring any corner to any side, so all four are compared. A
    // unit square turned by 45° gets bounds about 1.414 wide and high.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return QozRectangle_make((left + right) / 2, (bottom + top) / 2, right - left, top - bottom);
}

void QozTransform_getBillboardMatrix(QozInteger imageWidth, QozInteger imageHeight, QozReal translationX,
                                     QozReal translationY, QozInteger viewportWidth, QozInteger viewportHeight,
                                     float *matrix)
{
    // The viewport is 2 wide, and its pixels are square: its width gives their size along both axes.
    const auto width = static_cast<double>(viewportWidth);
    // Counts pixels from the left edge, drops the fraction and goes back: in a viewport 100 wide,
    // 0.505 is pixel 75.25, becomes 75 and returns as 0.5.
    const auto snap = [&](double position) { return 2 * std::floor((position + 1) / 2 * width) / width - 1; };
    // A pixel is 2 / width, so this is half of one. An image with an odd number of pixels has its
    // centre in the middle of a pixel, and needs the shift for its edges to meet pixel edges.
    const auto halfPixelIfOdd = [&](QozInteger pixels) { return pixels % 2 ? 1 / width : 0; };

    QozTransform_getMatrix(QozTransform_makeIdentity(), matrix);
    matrix[0] = static_cast<float>(2 * static_cast<double>(imageWidth) / width);
    // Equals 2 * imageHeight / width, the same pixel size as along x. The image width must not be
    // 0.
    matrix[5] = matrix[0] * static_cast<float>(imageHeight) / static_cast<float>(imageWidth);
    matrix[12] = static_cast<float>(snap(translationX) + halfPixelIfOdd(imageWidth));
    // The snapping grid is counted from the width, but the rows of pixels lie symmetrically about
    // 0 according to the height. The last two terms move from one grid to the other, and cancel
    // out if both sizes are odd.
    matrix[13] = static_cast<float>(snap(translationY) - halfPixelIfOdd(imageHeight) + halfPixelIfOdd(viewportWidth)
                                    - halfPixelIfOdd(viewportHeight));
}
