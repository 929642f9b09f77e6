/*
 * Checks how submeshes count their elements, how meshes are built from GL buffers or copied, and
 * how they are turned into summaries and JSON. Most tests build small meshes, compare counts,
 * strings or raw point data, and capture what the library logs through `logOf`. The buffer tests
 * depend on order: references are taken before buffers are shared, and the original mesh goes away
 * before a new one asks for a buffer.
 */
#include "harness/Harness.h"
#include "library/graphics/QozMesh.h"
#include "support/glpool/QozGlPool.h"

#include <cstring>

using namespace qoz;
using namespace qoz::test;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using Mesh = LeakChecked;

// Compares raw bytes, so 0 and -0 count as different. If either array is null the pointers
// themselves are compared, which makes two absent arrays equal and an absent one unequal to a
// present one.
bool haveSamePoints(const QozPoint4d *a, const QozPoint4d *b, size_t count)
{
    return a && b ? std::memcmp(a, b, count * sizeof *a) == 0 : a == b;
}

TEST_F(Mesh, CountsOnlyWholePrimitives)
{
    // `complete` is the element count after incomplete primitives are dropped, and `splitVertices`
    // the count once strips are taken apart: a strip of 6 gives 4 triangles, hence 12. For
    // separate primitives it stays the raw count, so 7 elements give 7 although just 6 are
    // complete.
    const struct {
        QozMesh_ElementAssemblyMethod method;
        unsigned int count;
        uint64_t complete, primitives, splitVertices;
        const char *log;
    } cases[] = {
        {QozMesh_IndividualTriangles, 6, 6, 2, 6, ""},
        {QozMesh_IndividualTriangles, 7, 6, 2, 7,
         "Warning: QozMesh_IndividualTriangles requires elementCount % 3 == 0, but this mesh has 7.  Rounding down."},
        {QozMesh_TriangleStrip, 6, 6, 4, 12, ""},
        {QozMesh_TriangleStrip, 1, 0, 0, 0,
         "Warning: QozMesh_TriangleStrip requires elementCount >= 3, but this mesh only has 1."},
        {QozMesh_TriangleFan, 2, 0, 0, 0, "QozMesh_TriangleFan requires elementCount >= 3"},
        {QozMesh_TriangleFan, 0, 0, 0, 0, ""},
        {QozMesh_IndividualLines, 5, 4, 2, 5, "QozMesh_IndividualLines requires elementCount % 2 == 0"},
        {QozMesh_LineStrip, 4, 4, 3, 6, ""},
        {QozMesh_LineStrip, 1, 0, 0, 0, "QozMesh_LineStrip requires elementCount >= 2"},
        {QozMesh_Points, 5, 5, 5, 5, ""},
        {QozMesh_ElementAssemblyMethod(-1), 5, 0, 0, 0, "Error: Unknown submesh element assembly method: -1"},
    };
    for (const auto &expected : cases)
        for (const bool isIndexed : {true, false}) {
            SCOPED_TRACE(format("method %d, %u elements", expected.method, expected.count));
            // With indices there are twice as many vertices as elements, so a count taken from the
            // wrong field shows up. Without indices `elementCount` is 0 and the vertices are what
            // is counted.
            const QozSubmesh submesh{.vertexCount = isIndexed ? 2 * expected.count : expected.count,
                                     .elementCount = isIndexed ? expected.count : 0,
                                     .elementAssemblyMethod = expected.method};
            const std::string log =
                logOf([&] { EXPECT_EQ(QozSubmesh_getCompleteElementCount(submesh), expected.complete); });
            EXPECT_THAT(log, HasSubstr(expected.log));
            // Every string contains the empty string, so the match above can't notice an unwanted
            // message. This line does.
            EXPECT_EQ(log.empty(), !*expected.log);
            EXPECT_EQ(QozSubmesh_getSplitPrimitiveCount(submesh), expected.primitives);
            EXPECT_EQ(QozSubmesh_getSplitVertexCount(submesh), expected.splitVertices);
        }
}

TEST_F(Mesh, ComesBackFromItsBuffers)
{
    // The second value is the bytes per vertex in the combined buffer: 80 is five arrays of
    // 16-byte points, 32 is two.
    for (const auto &[shape, stride] : {std::pair{QozMesh_makeQuad(), 80u},
                                        {QozMesh_makeQuadWithoutNormals(), 32u},
                                        {QozMesh_makeEquilateralTriangle(), 80u}}) {
        const QozSubmesh &source = shape->submeshes[0];
        const QozSubmesh::GlUpload &gl = source.glUpload;
        EXPECT_EQ(gl.combinedBufferSize, source.vertexCount * stride);

        // The new mesh shares buffers that the source still uses, so each needs one more reference
        // before it is handed over.
        QozGlPool_retain(gl.combinedBuffer);
        QozGlPool_retain(gl.elementBuffer);
        const Retained mesh{QozMesh_makeFromSingleSubmesh(
            QozSubmesh_makeGl(source.vertexCount, gl.combinedBuffer, gl.combinedBufferSize, gl.normalOffset,
                              gl.tangentOffset, gl.bitangentOffset, gl.textureCoordinateOffset, source.elementCount,
                              gl.elementBuffer, gl.elementBufferSize, source.elementAssemblyMethod))};
        EXPECT_THAT(takeString(QozMesh_getSummary(mesh)), HasSubstr("◻ positions"));

        // Column-major: scales by 2, then moves by 3 in x and 1 in z. A shape of width 1 centred
        // on 0 gets width 2 and centre (3, 0, 1).
        const float doubledAndMoved[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 3, 0, 1, 1};
        const QozBox box = QozMesh_bounds(mesh, doubledAndMoved);
        EXPECT_NEAR(box.center.x, 3, 1e-6);
        EXPECT_NEAR(box.size.x, 2, 1e-6);
        EXPECT_EQ(box.center.z, 1);
        // The arrays come from the buffers, as the summary above still showed no positions in
        // memory. Arrays that the source lacks have to be null here too.
        for (const auto array : {&QozSubmesh::positions, &QozSubmesh::normals, &QozSubmesh::tangents,
                                 &QozSubmesh::bitangents, &QozSubmesh::textureCoordinates})
            EXPECT_TRUE(haveSamePoints(mesh->submeshes[0].*array, source.*array, source.vertexCount));
    }
}

TEST_F(Mesh, ACopyKeepsTheBuffersOutOfThePool)
{
    const auto makeLine = [](float x) {
        const Retained points{makeList<QozPoint3d_Type>({{x, 0, 0}, {x, 1, 2}})};
        return QozMesh_make_QozPoint3d(points, QozMesh_LineStrip, .1);
    };
    Retained original{makeLine(1)};
    const Retained copy{QozMesh_copy(original)};
    const unsigned int buffer = copy->submeshes[0].glUpload.combinedBuffer;
    EXPECT_EQ(buffer, original->submeshes[0].glUpload.combinedBuffer);

    // The original must go before the next line is made. If its release gave the buffer back while
    // the copy still used it, the equally large new mesh could pick it up and overwrite x = 1 with
    // 2.
    original.reset();
    const Retained other{makeLine(2)};
    EXPECT_NE(other->submeshes[0].glUpload.combinedBuffer, buffer);
    EXPECT_EQ(takeString(QozSubmesh_getSummary(copy->submeshes[0])),
              "2 vertices in a strip of 1 line<br>with first position (1, 0, 0, 1)<br>✓ positions<br>◻ normals"
              "<br>◻ tangents<br>◻ bitangents<br>◻ texture coordinates");
}

TEST_F(Mesh, SummarisesEmptyAndLongMeshes)
{
    EXPECT_EQ(takeString(QozMesh_getSummary(QozMesh_make(0))), "(empty mesh)");
    // A null list still yields a submesh, with 0 vertices, unlike the mesh made with no submeshes
    // above.
    const Retained noPoints{QozMesh_make_QozPoint2d(nullptr, QozMesh_Points, 1)};
    EXPECT_FALSE(QozMesh_isPopulated(noPoints));
    EXPECT_EQ(takeString(QozMesh_getSummary(noPoints)), "Mesh containing: <ul><li>0 vertices</li></ul>");
    // Twenty submeshes are listed in full; the twenty-first turns the end of the list into an
    // ellipsis.
    EXPECT_THAT(takeString(QozMesh_getSummary(Retained{QozMesh_make(20)})), EndsWith("0 vertices</li></ul>"));
    EXPECT_THAT(takeString(QozMesh_getSummary(Retained{QozMesh_make(21)})), EndsWith("<li>...</li></ul>"));
}

TEST_F(Mesh, ReadsOnlyTheAddressOfALiveMesh)
{
    Retained mesh{QozMesh_make(1)};
    // The null mesh is among these: it survives the round trip as null, without a message.
    for (const QozMesh live : {mesh.get(), QozMesh_makeQuad(), QozMesh{}})
        EXPECT_EQ(logOf([&] { EXPECT_EQ(QozMesh_makeFromString(CString{QozMesh_getString(live)}.get()), live); }), "");

    const Retained list{QozListCreate_QozPoint2d()};
    const std::string ofAList = format(R"({"pointer":%lu})", reinterpret_cast<uintptr_t>(list.get()));
    // The text has to be taken while the mesh lives, since it holds the address that must be
    // refused afterwards.
    const std::string ofADeadMesh = takeString(QozMesh_getString(mesh));
    mesh.reset();
    for (const std::string &text : {ofAList, ofADeadMesh, std::string{R"({"pointer":-1})"}})
        EXPECT_THAT(logOf([&] { EXPECT_EQ(QozMesh_makeFromString(text.c_str()), nullptr); }), HasSubstr("no mesh"));
}

} // namespace
