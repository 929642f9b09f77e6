// How the elements of a submesh form primitives.

#include "base/QozLog.h"
#include "library/graphics/QozMesh.h"
#include "platform/gl/OpenGl.h"

using namespace qoz;

namespace {

// Works out, from a submesh's assembly method and its counts, which GL mode draws it, how many of
// its elements make whole primitives, and how many vertices it would need if primitives shared
// none. Each method has one table row, so the functions below find theirs with assemblyOf and
// compute from corners and step instead of branching on the method. Corners and step are equal
// where primitives stand alone; a smaller step means that neighbours share vertices.
struct Assembly {
    GLenum glMode;
    unsigned int corners; ///< The elements that make the first primitive.
    unsigned int step;    ///< The elements that each further one adds.
    const char *enumerator, *summarySeparator, *primitiveName;

    unsigned int primitiveCount(unsigned int elements) const
    {
        // The early zero keeps the unsigned subtraction from wrapping. Five elements in a triangle
        // strip give (5 - 3) / 1 + 1 = 3; seven for separate triangles give 4 / 3 + 1 = 2, the
        // seventh being dropped.
        return elements < corners ? 0 : (elements - corners) / step + 1;
    }

    bool sharesVertices() const { return step < corners; }
};

/// In the order of `QozMesh_ElementAssemblyMethod`.
constexpr Assembly assemblies[] = {
    {GL_TRIANGLES, 3, 3, "QozMesh_IndividualTriangles", ", ", "triangle"},
    {GL_TRIANGLE_STRIP, 3, 1, "QozMesh_TriangleStrip", " in a strip of ", "triangle"},
    {GL_TRIANGLE_FAN, 3, 1, "QozMesh_TriangleFan", " in a fan of ", "triangle"},
    {GL_LINES, 2, 2, "QozMesh_IndividualLines", ", ", "line"},
    {GL_LINE_STRIP, 2, 1, "QozMesh_LineStrip", " in a strip of ", "line"},
    {GL_POINTS, 1, 1, "QozMesh_Points", ", ", "point"},
};

/// Null for a method outside the enumeration.
const Assembly *assemblyOf(const QozSubmesh &submesh)
{
    // A negative method becomes a huge index here, so the single bounds check below rejects it
    // too.
    const auto index = static_cast<size_t>(submesh.elementAssemblyMethod);
    return index < std::size(assemblies) ? &assemblies[index] : nullptr;
}

unsigned int effectiveElementCount(const QozSubmesh &submesh)
{
    // An element count of 0 means that the vertices are used in their own order.
    return submesh.elementCount ? submesh.elementCount : submesh.vertexCount;
}

} // namespace

unsigned int QozSubmesh_getGlMode(QozSubmesh submesh)
{
    const Assembly *assembly = assemblyOf(submesh);
    // The counting functions give 0 for an unknown method, but a mode is still needed here.
    return assembly ? assembly->glMode : GL_TRIANGLES;
}

uint64_t QozSubmesh_getCompleteElementCount(QozSubmesh submesh)
{
    const long count = effectiveElementCount(submesh);
    if (count == 0)
        return 0;

    const Assembly *assembly = assemblyOf(submesh);
    if (!assembly) {
        QOZ_LOG("Error: Unknown submesh element assembly method: %d", submesh.elementAssemblyMethod);
        return 0;
    }
    // Strips and fans add one element at a time, so the remainder below is 0 for them and can't
    // reveal that there are too few. Separate primitives need no such check: two elements for
    // triangles leave 2 % 3 = 2 and round down to 0.
    if (assembly->sharesVertices() && count < assembly->corners) {
        QOZ_LOG("Warning: %s requires elementCount >= %u, but this mesh only has %ld.", assembly->enumerator,
                assembly->corners, count);
        return 0;
    }
    const long leftOver = count % assembly->step;
    if (leftOver)
        QOZ_LOG("Warning: %s requires elementCount %% %u == 0, but this mesh has %ld.  Rounding down.",
                assembly->enumerator, assembly->step, count);
    return count - leftOver;
}

uint64_t QozSubmesh_getSplitPrimitiveCount(QozSubmesh submesh)
{
    const Assembly *assembly = assemblyOf(submesh);
    return assembly ? assembly->primitiveCount(effectiveElementCount(submesh)) : 0;
}

uint64_t QozSubmesh_getSplitVertexCount(QozSubmesh submesh)
{
    const Assembly *assembly = assemblyOf(submesh);
    if (!assembly)
        return 0;
    // Five elements in a strip make three triangles, thus 3 * 3 = 9 vertices once split.
    return assembly->sharesVertices() ? QozSubmesh_getSplitPrimitiveCount(submesh) * assembly->corners
                                      : effectiveElementCount(submesh);
}

char *QozSubmesh_getSummary(QozSubmesh submesh)
{
    if (submesh.vertexCount == 0)
        return copyString("0 vertices");

    const Assembly *assembly = assemblyOf(submesh);
    const uint64_t primitives = QozSubmesh_getSplitPrimitiveCount(submesh);
    std::string summary =
        format("%u %s%s%lu %s%s", submesh.vertexCount, submesh.vertexCount == 1 ? "vertex" : "vertices",
               assembly ? assembly->summarySeparator : " (unknown element assembly method)", primitives,
               assembly ? assembly->primitiveName : "", primitives == 1 ? "" : "s");
    if (const QozPoint4d *first = submesh.positions)
        summary += format("<br>with first position (%g, %g, %g, %g)", first->x, first->y, first->z, first->w);

    const auto mark = [](const QozPoint4d *attribute) { return attribute ? "✓" : "◻"; };
    summary += format("<br>%s positions<br>%s normals<br>%s tangents<br>%s bitangents<br>%s texture coordinates",
                      mark(submesh.positions), mark(submesh.normals), mark(submesh.tangents), mark(submesh.bitangents),
                      mark(submesh.textureCoordinates));
    return copyString(summary);
}
