// Geometry: sets of vertices and the way they form triangles, lines or points, held in memory and in GL buffers.
//
// A mesh is complete when its maker returns, and makers work on any thread without a current context. A mesh has no
// lock: only a download and a change of face culling write to it afterwards.
#pragma once

#include "library/graphics/QozBox.h"
#include "support/glpool/ElementAssemblyMethod.h"
#include "type/QozPoint2d.h"
#include "type/QozPoint4d.h"
#include "type/QozReal.h"

#include <span>

struct QozSubmesh {
    unsigned int vertexCount;
    /// Each is null, or `vertexCount` points from `malloc`.
    QozPoint4d *positions, *normals, *tangents, *bitangents, *textureCoordinates;

    unsigned int elementCount; ///< 0 to draw the vertices in order.
    unsigned int *elements;    ///< Indices of vertices, from `malloc`.
    QozMesh_ElementAssemblyMethod elementAssemblyMethod;
    QozReal primitiveSize;        ///< The width of lines and points, in scene units.
    unsigned int faceCullingMode; ///< For `glCullFace`; 0 to draw both faces.

    /// The copy that is drawn: one record per vertex, which holds the position and then the other attributes. Offsets
    /// count bytes within a record, and are 0 for an attribute that is absent.
    struct GlUpload {
        unsigned int combinedBuffer, combinedBufferSize;
        uint64_t normalOffset, tangentOffset, bitangentOffset, textureCoordinateOffset;
        unsigned int elementBuffer, elementBufferSize;

        /// The size of a record, in bytes.
        constexpr unsigned int stride() const
        {
            return sizeof(QozPoint4d)
                   * (1 + !!normalOffset + !!tangentOffset + !!bitangentOffset + !!textureCoordinateOffset);
        }
    } glUpload;
};

/// Owns the arrays of its submeshes, and one pool reference to each of their buffers.
struct _QozMesh {
    unsigned int submeshCount;
    QozSubmesh *submeshes;
};

/// Null is the empty mesh. The JSON form holds the address; one that is not a live mesh is logged and reads as null.
using QozMesh = _QozMesh *;

QOZ_DECLARE_TYPE(QozMesh);

extern "C" {

/// Individual triangles with their backs culled. All six arrays are there for the caller to fill.
QozSubmesh QozSubmesh_make(unsigned int vertexCount, unsigned int elementCount);

/// A submesh that exists only in GL. The mesh that it goes into takes over one pool reference to each buffer.
QozSubmesh QozSubmesh_makeGl(unsigned int vertexCount, unsigned int combinedBuffer, unsigned int combinedBufferSize,
                             uint64_t normalOffset, uint64_t tangentOffset, uint64_t bitangentOffset,
                             uint64_t textureCoordinateOffset, unsigned int elementCount, unsigned int elementBuffer,
                             unsigned int elementBufferSize, QozMesh_ElementAssemblyMethod elementAssemblyMethod);

unsigned int QozSubmesh_getGlMode(QozSubmesh submesh);

/// How many elements form whole primitives. Logs if that is not all of them.
uint64_t QozSubmesh_getCompleteElementCount(QozSubmesh submesh);

uint64_t QozSubmesh_getSplitPrimitiveCount(QozSubmesh submesh);

/// How many vertices there would be if no two primitives shared any.
uint64_t QozSubmesh_getSplitVertexCount(QozSubmesh submesh);

char *QozSubmesh_getSummary(QozSubmesh submesh);

/// Fills the missing attribute arrays from the vertex buffer. The elements stay in GL.
void QozSubmeshMesh_download(QozSubmesh *submesh);

/// Zero-filled submeshes, for the caller to fill and upload; null for none.
QozMesh QozMesh_make(unsigned int submeshCount);

/// Takes over the arrays of `submesh` and uploads them.
QozMesh QozMesh_makeFromSingleSubmesh(QozSubmesh submesh);

QozMesh QozMesh_make_QozPoint2d(QozList_QozPoint2d points, QozMesh_ElementAssemblyMethod elementAssemblyMethod,
                                QozReal primitiveSize);
QozMesh QozMesh_make_QozPoint3d(QozList_QozPoint3d points, QozMesh_ElementAssemblyMethod elementAssemblyMethod,
                                QozReal primitiveSize);

/// Shapes with sides of 1 around the origin, facing +z. Each is made once and never freed.
QozMesh QozMesh_makeQuad();
QozMesh QozMesh_makeQuadWithoutNormals();
QozMesh QozMesh_makeEquilateralTriangle();

/// The copy has arrays of its own, and shares the GL buffers.
QozMesh QozMesh_copy(QozMesh mesh);

void QozMesh_free(void *block);

/// Copies the submeshes into GL buffers, but for those that have buffers already.
void QozMesh_upload(QozMesh mesh);

/// The box around the positions once `matrix` has transformed them. Downloads the submeshes that exist only in GL.
QozBox QozMesh_bounds(QozMesh mesh, const float matrix[16]);

/// Whether it has any vertex.
bool QozMesh_isPopulated(QozMesh mesh);
}

namespace qoz {

inline std::span<QozSubmesh> submeshes(QozMesh mesh)
{
    return mesh ? std::span{mesh->submeshes, mesh->submeshCount} : std::span<QozSubmesh>{};
}

} // namespace qoz
