// Moving meshes into GL buffers, and back.

#include "library/graphics/QozMesh.h"
#include "platform/gl/OpenGl.h"
#include "support/glcontext/QozGlContext.h"
#include "support/glpool/QozGlPool.h"

#include <array>
#include <vector>

using namespace qoz;

namespace {

/// An attribute other than the position, which is always there and always first.
struct Attribute {
    // References into the submesh itself, so setting `array` or `offset` changes the submesh, and
    // neither may outlive it.
    QozPoint4d *&array;
    uint64_t &offset;
};

// The order here is the order within a record. Upload lays records out by it, and download counts
// slots by it without reading the offsets' values, so buffers made elsewhere have to follow it
// too.
std::array<Attribute, 4> optionalAttributes(QozSubmesh &submesh)
{
    return {{{submesh.normals, submesh.glUpload.normalOffset},
             {submesh.tangents, submesh.glUpload.tangentOffset},
             {submesh.bitangents, submesh.glUpload.bitangentOffset},
             {submesh.textureCoordinates, submesh.glUpload.textureCoordinateOffset}}};
}

/// A retained buffer from the pool; 0 for no bytes.
unsigned int makeBuffer(QozGlPoolType type, const void *bytes, unsigned int size)
{
    const unsigned int buffer = size ? QozGlPool_use(type, size) : 0;
    if (!buffer)
        return 0;
    // This is the reference that the owning mesh holds for the buffer.
    QozGlPool_retain(buffer);
    // Any target will do for filling a buffer, and this one is no part of a vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // GL copies the bytes before this returns, so the caller may drop its array straight away.
    glBufferData(GL_ARRAY_BUFFER, size, bytes, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer;
}

void upload(QozSubmesh &submesh)
{
    std::vector<const QozPoint4d *> arrays{submesh.positions};
    for (const auto &[array, offset] : optionalAttributes(submesh)) {
        // The positions are in `arrays` from the start, so a present attribute never gets offset
        // 0, which is free to mean absent. With 16-byte points, normals and texture coordinates
        // alone get offsets 16 and 32, in a stride of 48.
        offset = array ? arrays.size() * sizeof(QozPoint4d) : 0;
        if (array)
            arrays.push_back(array);
    }
    std::vector<QozPoint4d> records;
    records.reserve(submesh.vertexCount * arrays.size());
    for (unsigned int vertex = 0; vertex < submesh.vertexCount; ++vertex)
        for (const QozPoint4d *array : arrays)
            records.push_back(array[vertex]);

    QozSubmesh::GlUpload &copy = submesh.glUpload;
    copy.combinedBufferSize = records.size() * sizeof(QozPoint4d);
    copy.combinedBuffer = makeBuffer(QozGlPool_ArrayBuffer, records.data(), copy.combinedBufferSize);
    copy.elementBufferSize = submesh.elementCount * sizeof(unsigned int);
    // Without elements the size is 0, and so is the buffer.
    copy.elementBuffer = makeBuffer(QozGlPool_ElementArrayBuffer, submesh.elements, copy.elementBufferSize);
}

} // namespace

void QozMesh_upload(QozMesh mesh)
{
    if (!mesh)
        return;
    if (const PooledContext context; context)
        for (QozSubmesh &submesh : submeshes(mesh))
            if (submesh.positions && !submesh.glUpload.combinedBuffer)
                upload(submesh);
}

void QozSubmeshMesh_download(QozSubmesh *submesh)
{
    const QozSubmesh::GlUpload &copy = submesh->glUpload;
    if (!copy.combinedBuffer)
        return;
    const PooledContext context;
    if (!context)
        return;

    const size_t slots = copy.stride() / sizeof(QozPoint4d);
    // Sized by the vertex count, not by `combinedBufferSize`, so the buffer must hold at least
    // that many whole records.
    std::vector<QozPoint4d> records(submesh->vertexCount * slots);
    glBindBuffer(GL_ARRAY_BUFFER, copy.combinedBuffer);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, records.size() * sizeof(QozPoint4d), records.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    const auto extract = [&](QozPoint4d *&array, size_t slot) {
        if (array)
            return;
        array = static_cast<QozPoint4d *>(std::calloc(submesh->vertexCount, sizeof(QozPoint4d)));
        for (size_t vertex = 0; vertex < submesh->vertexCount; ++vertex)
            array[vertex] = records[vertex * slots + slot];
    };
    size_t slot = 0;
    extract(submesh->positions, slot);
    // The slot advances for an attribute that is present in the buffer even if its array exists
    // already and is kept. With only tangents and texture coordinates, they come from slots 1 and
    // 2.
    for (const auto &[array, offset] : optionalAttributes(*submesh))
        if (offset)
            extract(array, ++slot);
}
