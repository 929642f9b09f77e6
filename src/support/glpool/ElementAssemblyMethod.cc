/*
 * Maps the ways of assembling primitives to their text names and back, and reduces strips and fans
 * to the separate primitives they consist of.
 */
#include "support/glpool/ElementAssemblyMethod.h"

#include "base/Strings.h"

#include <algorithm>

namespace {

// Indexed by the enum's values, so the order must follow the enum: "triangleFan" stands at 2, as
// QozMesh_TriangleFan does.
constexpr const char *names[] = {"individualTriangles", "triangleStrip", "triangleFan",
                                 "individualLines",     "lineStrip",     "points"};

} // namespace

QozMesh_ElementAssemblyMethod QozMesh_getExpandedPrimitiveMode(QozMesh_ElementAssemblyMethod method)
{
    switch (method) {
    case QozMesh_IndividualTriangles:
    case QozMesh_TriangleStrip:
    case QozMesh_TriangleFan:
        return QozMesh_IndividualTriangles;
    case QozMesh_IndividualLines:
    case QozMesh_LineStrip:
        return QozMesh_IndividualLines;
    default:
        return QozMesh_Points;
    }
}

QozMesh_ElementAssemblyMethod QozMesh_elementAssemblyMethodFromCString(const char *text)
{
    const auto *found = std::ranges::find(names, std::string_view{qoz::orElse(text)});
    // Without a match the offset would be 6, which is no method, hence the check before the cast.
    return found == std::end(names) ? QozMesh_IndividualTriangles
                                    : static_cast<QozMesh_ElementAssemblyMethod>(found - names);
}

const char *QozMesh_cStringForElementAssemblyMethod(QozMesh_ElementAssemblyMethod method)
{
    return method >= 0 && method < std::ssize(names) ? names[method] : "(unknown element assembly method)";
}
