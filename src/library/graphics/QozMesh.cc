/*
 * Builds, copies, measures and frees meshes, whose submeshes hold vertex data in memory, in pooled
 * GL buffers, or both. The functions that build from points or corners fill allocated arrays and
 * pass them to QozMesh_makeFromSingleSubmesh(), which takes them over and uploads them. A mesh
 * owns its arrays but shares its GL buffers by reference count, so QozMesh_copy() and
 * QozMesh_free() have to treat the same fields alike. The quads and the triangle are made once and
 * then shared by their callers.
 */
#include "library/graphics/QozMesh.h"

#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlPool.h"
#include "type/PointerForm.h"
#include "type/QozTransform.h"

#include <cmath>
#include <numbers>
#include <numeric>

using namespace qoz;

QOZ_DEFINE_TYPE(QozMesh, R"({
    "title" : "Mesh",
    "description" : "A 3D shape represented by a set of vertices with associated normals and other per-vertex data.",
    "keywords" : [ "mesh", "vertex" ], "version" : "1.0.0",
    "dependencies" : [ "QozPoint2d", "QozPoint3d", "QozPoint4d", "QozList_QozPoint2d", "QozList_QozPoint3d", "QozText",
    "QozTransform", "QozGlContext", "QozGlPool" ] })");

namespace {

constexpr size_t summarySubmeshLimit = 20;

// QozMesh_copy() and QozMesh_free() go through this list. A vertex array missing from it would be
// shared between copies and never freed.
constexpr QozPoint4d *QozSubmesh::*attributeArrays[] = {&QozSubmesh::positions, &QozSubmesh::normals,
                                                        &QozSubmesh::tangents, &QozSubmesh::bitangents,
                                                        &QozSubmesh::textureCoordinates};

// Zeroed memory from calloc(), because QozMesh_free() gives the arrays back with free().
template <class T>
T *allocate(size_t count)
{
    return static_cast<T *>(std::calloc(count, sizeof(T)));
}

template <class T>
T *duplicate(const T *array, size_t count)
{
    // copy_n() returns the end of the new array, so subtracting the count leads back to its start.
    // Null stays null, which marks an attribute that the submesh lacks.
    return array ? std::copy_n(array, count, allocate<T>(count)) - count : nullptr;
}

/// An element buffer without a size is not the mesh's to count.
unsigned int heldElementBuffer(const QozSubmesh::GlUpload &upload)
{
    return upload.elementBufferSize ? upload.elementBuffer : 0;
}

struct Corner {
    QozPoint2d position, textureCoordinate;
};

constexpr Corner quadCorners[] = {{{-.5, -.5}, {0, 0}}, {{.5, -.5}, {1, 0}}, {{-.5, .5}, {0, 1}}, {{.5, .5}, {1, 1}}};
// Both triangles, 2-0-1 and 1-3-2, run anticlockwise seen from positive z, so culling back faces
// keeps them visible from there under GL's default winding.
constexpr unsigned int quadElements[] = {2, 0, 1, 1, 3, 2};

/// A shape in the plane z = 0 that is never freed.
QozMesh makeSharedShape(std::span<const Corner> corners, std::span<const unsigned int> elements,
                        QozMesh_ElementAssemblyMethod method, bool hasNormals)
{
    QozSubmesh shape = QozSubmesh_make(corners.size(), elements.size());
    shape.elementAssemblyMethod = method;
    std::ranges::copy(elements, shape.elements);
    for (size_t i = 0; i < corners.size(); ++i) {
        shape.positions[i] = {corners[i].position.x, corners[i].position.y, 0, 1};
        // The surface faces positive z, with the tangent along x and the bitangent along y, the
        // directions in which the texture coordinates grow.
        shape.normals[i] = {0, 0, 1, 1};
        shape.tangents[i] = {1, 0, 0, 1};
        shape.bitangents[i] = {0, 1, 0, 1};
        shape.textureCoordinates[i] = {corners[i].textureCoordinate.x, corners[i].textureCoordinate.y, 0, 1};
    }
    // Has to come before the mesh is made, since that uploads whatever arrays are there. Setting
    // the pointers to null keeps QozMesh_free() and QozMesh_copy() from touching freed memory.
    if (!hasNormals)
        for (QozPoint4d **array : {&shape.normals, &shape.tangents, &shape.bitangents})
            std::free(std::exchange(*array, nullptr));
    return neverFreed(QozMesh_makeFromSingleSubmesh(shape), "mesh");
}

// Corners lie 1/√3 from the origin, which makes the sides 1 long. Index 0 is the top at about (0,
// .577), 1 the lower left at (-.5, -.289) and 2 the lower right at (.5, -.289).
QozPoint2d triangleCorner(int index)
{
    using namespace std::numbers;
    const double angle = static_cast<float>(index * 2 * pi / 3 + pi / 2);
    return {static_cast<float>(std::cos(angle) / sqrt3), static_cast<float>(std::sin(angle) / sqrt3)};
}

// Makes a mesh with positions only; the other vertex arrays stay null. The elements are simply 0,
// 1, 2 and so on, so the points are used in the order given.
template <class Point, class ToPosition>
QozMesh makeFromPoints(std::span<Point> points, ToPosition toPosition, QozMesh_ElementAssemblyMethod method,
                       QozReal primitiveSize)
{
    // Vertex counts have 32 bits. Taking just the first `count` points below keeps the copying
    // within what was allocated for that count.
    const auto count = static_cast<unsigned int>(points.size());
    const QozSubmesh submesh{.vertexCount = count,
                             .positions = allocate<QozPoint4d>(count),
                             .elementCount = count,
                             .elements = allocate<unsigned int>(count),
                             .elementAssemblyMethod = method,
                             .primitiveSize = primitiveSize,
                             .faceCullingMode = GL_BACK};
    std::ranges::transform(points.first(count), submesh.positions, toPosition);
    std::iota(submesh.elements, submesh.elements + count, 0u);
    return QozMesh_makeFromSingleSubmesh(submesh);
}

} // namespace

// The arrays are zeroed and for the caller to fill. They are freed only once the submesh has
// become part of a mesh and that mesh is freed.
QozSubmesh QozSubmesh_make(unsigned int vertexCount, unsigned int elementCount)
{
    return {.vertexCount = vertexCount,
            .positions = allocate<QozPoint4d>(vertexCount),
            .normals = allocate<QozPoint4d>(vertexCount),
            .tangents = allocate<QozPoint4d>(vertexCount),
            .bitangents = allocate<QozPoint4d>(vertexCount),
            .textureCoordinates = allocate<QozPoint4d>(vertexCount),
            .elementCount = elementCount,
            .elements = allocate<unsigned int>(elementCount),
            .elementAssemblyMethod = QozMesh_IndividualTriangles,
            .faceCullingMode = GL_BACK};
}

// Describes data that is already in GL buffers, so the arrays in memory stay null and
// QozMesh_bounds() has to download the positions. QozMesh_free() releases the element buffer only
// if its size isn't 0.
QozSubmesh QozSubmesh_makeGl(unsigned int vertexCount, unsigned int combinedBuffer, unsigned int combinedBufferSize,
                             uint64_t normalOffset, uint64_t tangentOffset, uint64_t bitangentOffset,
                             uint64_t textureCoordinateOffset, unsigned int elementCount, unsigned int elementBuffer,
                             unsigned int elementBufferSize, QozMesh_ElementAssemblyMethod elementAssemblyMethod)
{
    return {.vertexCount = vertexCount,
            .elementCount = elementCount,
            .elementAssemblyMethod = elementAssemblyMethod,
            .faceCullingMode = GL_BACK,
            .glUpload = {combinedBuffer, combinedBufferSize, normalOffset, tangentOffset, bitangentOffset,
                         textureCoordinateOffset, elementBuffer, elementBufferSize}};
}

QozMesh QozMesh_make(unsigned int submeshCount)
{
    if (submeshCount == 0)
        return nullptr;
    // The braces set the submeshes to zero, so a mesh that is freed before it has been filled in
    // has only null pointers and zero buffer names.
    return registered(new _QozMesh{submeshCount, new QozSubmesh[submeshCount]{}}, "mesh", QozMesh_free);
}

// Takes over the submesh's arrays, which the caller must not free afterwards. The submesh is put
// in place first because the upload works on the mesh.
QozMesh QozMesh_makeFromSingleSubmesh(QozSubmesh submesh)
{
    QozMesh mesh = QozMesh_make(1);
    mesh->submeshes[0] = submesh;
    QozMesh_upload(mesh);
    return mesh;
}

QozMesh QozMesh_make_QozPoint2d(QozList_QozPoint2d points, QozMesh_ElementAssemblyMethod elementAssemblyMethod,
                                QozReal primitiveSize)
{
    const auto toPosition = [](QozPoint2d point) { return QozPoint4d{point.x, point.y, 0, 1}; };
    return makeFromPoints(items(points), toPosition, elementAssemblyMethod, primitiveSize);
}

QozMesh QozMesh_make_QozPoint3d(QozList_QozPoint3d points, QozMesh_ElementAssemblyMethod elementAssemblyMethod,
                                QozReal primitiveSize)
{
    const auto toPosition = [](QozPoint3d point) { return QozPoint4d{point.x, point.y, point.z, 1}; };
    return makeFromPoints(items(points), toPosition, elementAssemblyMethod, primitiveSize);
}

QozMesh QozMesh_makeQuad()
{
    // A static local is initialized once, even if several threads arrive together, so callers
    // share one mesh and must not change it.
    static const QozMesh quad = makeSharedShape(quadCorners, quadElements, QozMesh_IndividualTriangles, true);
    return quad;
}

QozMesh QozMesh_makeQuadWithoutNormals()
{
    static const QozMesh quad = makeSharedShape(quadCorners, quadElements, QozMesh_IndividualTriangles, false);
    return quad;
}

QozMesh QozMesh_makeEquilateralTriangle()
{
    // A strip of three elements is a single triangle. The first corner, at the top, gets the
    // middle of the texture's upper edge.
    static const Corner corners[] = {
        {triangleCorner(0), {.5, 1}}, {triangleCorner(1), {0, 0}}, {triangleCorner(2), {1, 0}}};
    static constexpr unsigned int elements[] = {0, 1, 2};
    static const QozMesh triangle = makeSharedShape(corners, elements, QozMesh_TriangleStrip, true);
    return triangle;
}

QozMesh QozMesh_copy(QozMesh mesh)
{
    QozMesh copy = QozMesh_make(submeshes(mesh).size());
    // Copies the pointers as well, so for the moment both meshes refer to the same arrays. The
    // loop then gives the copy its own.
    std::ranges::copy(submeshes(mesh), submeshes(copy).begin());
    for (QozSubmesh &submesh : submeshes(copy)) {
        for (const auto array : attributeArrays)
            submesh.*array = duplicate(submesh.*array, submesh.vertexCount);
        submesh.elements = duplicate(submesh.elements, submesh.elementCount);
        // GL buffers are shared instead of duplicated. The extra reference is the one that freeing
        // the copy will release.
        QozGlPool_retain(submesh.glUpload.combinedBuffer);
        QozGlPool_retain(heldElementBuffer(submesh.glUpload));
    }
    return copy;
}

void QozMesh_free(void *block)
{
    const auto mesh = static_cast<QozMesh>(block);
    for (const QozSubmesh &submesh : submeshes(mesh)) {
        for (const auto array : attributeArrays)
            std::free(submesh.*array);
        std::free(submesh.elements);
        const QozSubmesh::GlUpload &upload = submesh.glUpload;
        QozGlPool_release(QozGlPool_ArrayBuffer, upload.combinedBufferSize, upload.combinedBuffer);
        QozGlPool_release(QozGlPool_ElementArrayBuffer, upload.elementBufferSize, heldElementBuffer(upload));
    }
    // Comes after the loop, which still reads the submeshes.
    delete[] mesh->submeshes;
    delete mesh;
}

// Transforms the vertices rather than a finished box, so the result fits closely under a rotation
// too. Without positions it is a box of size 0 at the origin.
QozBox QozMesh_bounds(QozMesh mesh, const float matrix[16])
{
    bool isFirst = true;
    QozPoint3d low{}, high{};
    for (QozSubmesh &submesh : submeshes(mesh)) {
        // Works on the mesh's own submesh, so positions that it fills in are there for the next
        // call. If there are still none, the loop below skips the submesh.
        if (!submesh.positions)
            QozSubmeshMesh_download(&submesh);
        for (const QozPoint4d &position : std::span{submesh.positions, submesh.positions ? submesh.vertexCount : 0}) {
            const QozPoint3d point = QozTransform_transformPoint(matrix, {position.x, position.y, position.z});
            // The first point replaces the zeros; otherwise points at x = 2 and 5 would give a
            // range from 0 to 5.
            if (std::exchange(isFirst, false))
                low = high = point;
            low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
        }
    }
    // Centre and size: a range from 2 to 5 becomes 3.5 and 3.
    return {QozPoint3d_multiply(QozPoint3d_add(low, high), .5), QozPoint3d_subtract(high, low)};
}

bool QozMesh_isPopulated(QozMesh mesh)
{
    return std::ranges::any_of(submeshes(mesh), [](const QozSubmesh &submesh) { return submesh.vertexCount > 0; });
}

// The JSON refers to the mesh by its address and doesn't contain the vertices, so it is of use
// only in this process and while the mesh exists.
QozMesh QozMesh_makeFromJson(json_object *json)
{
    return static_cast<QozMesh>(readPointer(json, QozMesh_free, "There is no mesh at address"));
}

json_object *QozMesh_getJson(QozMesh value)
{
    return writePointer(value);
}

char *QozMesh_getSummary(QozMesh value)
{
    const std::span parts = submeshes(value);
    if (parts.empty())
        return copyString("(empty mesh)");

    std::string summary = "Mesh containing: <ul>";
    // The limit keeps the summary short: of 25 submeshes, 20 are listed, followed by an ellipsis.
    // The minimum is needed because first() must not be asked for more than there are.
    for (const QozSubmesh &submesh : parts.first(std::min(parts.size(), summarySubmeshLimit)))
        summary += "<li>" + takeString(QozSubmesh_getSummary(submesh)) + "</li>";
    if (parts.size() > summarySubmeshLimit)
        summary += "<li>...</li>";
    return copyString(summary + "</ul>");
}
