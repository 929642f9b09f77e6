// How the elements of a mesh form primitives.
#pragma once

#include <cstdint>

enum QozMesh_ElementAssemblyMethod : int32_t {
    QozMesh_IndividualTriangles,
    QozMesh_TriangleStrip,
    QozMesh_TriangleFan,
    QozMesh_IndividualLines,
    QozMesh_LineStrip,
    QozMesh_Points,
};

extern "C" {

/// Individual triangles, individual lines, or (also for an unknown method) points.
QozMesh_ElementAssemblyMethod QozMesh_getExpandedPrimitiveMode(QozMesh_ElementAssemblyMethod method);

/// An unknown text gives individual triangles.
QozMesh_ElementAssemblyMethod QozMesh_elementAssemblyMethodFromCString(const char *text);
const char *QozMesh_cStringForElementAssemblyMethod(QozMesh_ElementAssemblyMethod method);
}
