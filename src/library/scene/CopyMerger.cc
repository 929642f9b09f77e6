/*
 * Places the corners of a small mesh on the CPU, once per copy, and uploads them as one list of
 * triangles. The corners are gathered first, which also decides whether the mesh qualifies, and
 * then multiplied by each copy's matrix. The vectors and the GL buffer are reused from call to
 * call, so a new merge overwrites the last one.
 */
#include "library/scene/CopyMerger.h"

#include "platform/gl/OpenGl.h"

namespace qoz {
namespace {

constexpr unsigned int elementLimit = 36;

QozPoint4d operator*(const Matrix &m, QozPoint4d p)
{
    const auto row = [&](int i) { return m[i] * p.x + m[4 + i] * p.y + m[8 + i] * p.z + m[12 + i] * p.w; };
    return {row(0), row(1), row(2), row(3)};
}

} // namespace

CopyMerger::~CopyMerger()
{
    if (_buffer)
        glDeleteBuffers(1, &_buffer);
}

std::optional<QozSubmesh> CopyMerger::merge(Drawables copies)
{
    // `copies` must not be empty.
    const std::span parts = submeshes(copies.front().mesh);
    if (copies.size() == 1 || !copies.front().shader->needsOnlyPlacedPositions || parts.size() != 1
        || !gatherCorners(parts.front()))
        return {};

    _placedCorners.resize(copies.size() * _corners.size());
    auto next = _placedCorners.begin();
    for (const Drawable &copy : copies)
        for (const QozPoint4d &corner : _corners)
            *next++ = copy.modelviewMatrix * corner;

    const size_t size = _placedCorners.size() * sizeof(QozPoint4d);
    if (!_buffer)
        glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, size, _placedCorners.data(), GL_STREAM_DRAW);
    // Indices are already resolved, so the result has vertices but no elements: 10 copies of 36
    // corners make 360 vertices.
    return QozSubmesh{.vertexCount = static_cast<unsigned int>(_placedCorners.size()),
                      .elementAssemblyMethod = QozMesh_IndividualTriangles,
                      .faceCullingMode = parts.front().faceCullingMode,
                      .glUpload = {_buffer, static_cast<unsigned int>(size)}};
}

/// False unless the submesh is a few whole triangles that are at hand in memory.
bool CopyMerger::gatherCorners(const QozSubmesh &submesh)
{
    if (submesh.elementAssemblyMethod != QozMesh_IndividualTriangles || !submesh.positions || !submesh.elements
        || submesh.elementCount == 0 || submesh.elementCount > elementLimit || submesh.elementCount % 3 != 0)
        return false;

    // Vertices are repeated as the elements name them: 0, 1, 2, 2, 1, 3 gives six corners from
    // four vertices. After a false return the list may be partly filled, and merge doesn't use it.
    _corners.clear();
    for (const unsigned int vertex : std::span{submesh.elements, submesh.elementCount}) {
        if (vertex >= submesh.vertexCount)
            return false;
        _corners.push_back(submesh.positions[vertex]);
    }
    return true;
}

} // namespace qoz
