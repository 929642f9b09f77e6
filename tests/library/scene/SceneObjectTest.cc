/*
 * Builds small scenes by hand and checks the scene functions against values worked out beforehand:
 * searching, gathering lights, measuring, copying, reading and writing JSON, and describing in
 * words. The tests share no state, just the helpers at the top and those of Scenes.h, which build
 * object trees from the inside out. Expected positions follow from a parent scaling, then turning,
 * then moving its children.
 */
#include "Scenes.h"

#include <numbers>

using namespace qoz;
using namespace qoz::test;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

using SceneObject = LeakChecked;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

QozSceneObject camera(const char *name, QozPoint3d position = {})
{
    return QozSceneObject_makePerspectiveCamera(name ? QozText_make(name) : nullptr, at(position), 90, 1, 2);
}

std::vector<std::string> namesOf(QozList_QozSceneObject objects)
{
    std::vector<std::string> names;
    for (const QozSceneObject &object : items(objects))
        names.emplace_back(orElse(object.name));
    return names;
}

// The path receives the ancestors of the object found, outermost first, without the object itself.
// They are appended to what the list already holds.
TEST_F(SceneObject, FindsANameWithThePathToIt)
{
    // Stands before "a" among the children, so a search in order tries it first. Its name must not
    // remain in the path to "b".
    const QozSceneObject deadEnd = named("dead end", group({square(red)}));
    const Retained root{named("root", group({deadEnd, named("a", group({named("b", square(red, {1, 2, 3}))}))}))};
    const Retained path{makeList<QozSceneObject_Type>({named("before", group({}))})};
    QozSceneObject found{};

    // A failed search has to leave the path as it was, and a match at the root has no ancestors to
    // add.
    EXPECT_FALSE(QozSceneObject_find(root, "c", path, &found));
    EXPECT_TRUE(QozSceneObject_find(root, "root", path, &found));
    EXPECT_THAT(namesOf(path), ElementsAre("before"));
    ASSERT_TRUE(QozSceneObject_find(root, "b", path, &found));
    EXPECT_THAT(found.transform.translation, IsPoint(1, 2, 3));
    EXPECT_THAT(namesOf(path), ElementsAre("before", "root", "a"));
}

// A camera is returned with its transform carried through its parents, the root's own included.
// Here (1, 0, 0) moves with "other" to (1, 0, 5), turns with the root to (0, 1, 5) and shifts with
// it to (0, 2, 5).
TEST_F(SceneObject, FindsCamerasPlacedInTheRootsSpace)
{
    QozSceneObject other = camera("other", {0, 0, 5});
    other.childObjects = makeList<QozSceneObject_Type>({camera("my camera", {1, 0, 0})});
    const Retained root{group({camera(nullptr), other}, at({0, 1, 0}, {0, 0, quarterTurn}))};
    QozSceneObject found{};

    EXPECT_FALSE(QozSceneObject_findCamera(root, "none", &found));
    ASSERT_TRUE(QozSceneObject_findCamera(root, nullptr, &found));
    EXPECT_EQ(found.name, nullptr);
    // Part of a name is enough. The search has to pass the nameless camera and "other", and go on
    // into the children of a camera.
    ASSERT_TRUE(QozSceneObject_findCamera(root, "cam", &found));
    EXPECT_STREQ(found.name, "my camera");
    EXPECT_THAT(found.transform.translation, IsPoint(0, 2, 5));
}

TEST_F(SceneObject, GathersLightsOrGivesTheDefaultOnes)
{
    const auto describeLights = [](const QozSceneObject &root) {
        // These have no values yet, so findLights must fill in all four, even when the scene has
        // no lights.
        QozColor color;
        float brightness;
        QozList_QozSceneObject points, spots;
        QozSceneObject_findLights(Retained{root}, &color, &brightness, &points, &spots);
        std::string text = format("%g %g %g %g × %g", color.r, color.g, color.b, color.a, brightness);
        for (const Retained<QozList_QozSceneObject> &lights : {Retained{points}, Retained{spots}}) {
            text += " |";
            for (const QozSceneObject &light : items(lights.get()))
                text += format(" %g at %s;", light.lightBrightness,
                               takeString(QozPoint3d_getSummary(light.transform.translation)).c_str());
        }
        return text;
    };
    EXPECT_EQ(describeLights(square(red)),
              "1 1 1 1 × 0.05 | 0.7 at -1, 1, 1; 0.2 at 0.5, 0, 1; 0.15 at 1, 0.75, -0.5; |");
    EXPECT_EQ(describeLights(group({QozSceneObject_makeSpotlight(red, 2, at({0, 0, 3}), 1, 1, 1),
                                    QozSceneObject_makePointLight(red, 1, {0, 2, 0}, 1, 1)},
                                   at({1, 0, 0}))),
              "0 0 0 0 × 0 | 1 at 1, 2, 0; | 2 at 1, 0, 3;");
    // Brightnesses add up, .3 + .2 = .5, while colours are averaged without weights. Weighted by
    // brightness, red and blue would give 0.6 0 0.4.
    EXPECT_EQ(
        describeLights(group({QozSceneObject_makeAmbientLight(red, .3), QozSceneObject_makeAmbientLight(blue, .2)})),
        "0.5 0 0.5 1 × 0.5 | |");
}

// Bounds include the object's own transform. In the second case the square at x = 3 is scaled to x
// = 6 and a width of 2, then turned, which puts it at y = 6 with a size of 1 by 2.
TEST_F(SceneObject, MeasuresCentresAndNormalises)
{
    // An object of real size counts as a mere point in its group's bounds. In the fourth case the
    // other square spans 1.5 to 2.5 both ways and this one adds (0, 5), so x runs from 0 to 2.5
    // and y from 1.5 to 5. The empty group adds nothing, or y would begin at 0.
    QozSceneObject realSize = square(red, {0, 5, 0});
    realSize.isRealSize = true;
    const struct {
        QozSceneObject object;
        QozPoint3d center, size;
    } cases[] = {
        {group({}, at({1, 1, 1})), {0, 0, 0}, {0, 0, 0}},
        {group({square(red, {3, 0, 0})}, at({}, {0, 0, quarterTurn}, {2, 1, 1})), {0, 6, 0}, {1, 2, 0}},
        {QozLayer_makeOval(nullptr, red, {3, 0}, 0, 1, .5, 1).sceneObject, {3, 0, 0}, {1, .5, 0}},
        {group({group({}), square(red, {2, 2, 0}), realSize}), {1.25, 3.25, 0}, {2.5, 3.5, 0}},
        {QozSceneObject_makeCube(at({0, 0, 1}, {}, {1, 2, 4}), {}, {}, {}, {}, {}, {}), {0, 0, 1}, {1, 2, 4}},
    };
    // Taken by value, because the table is const and centring and normalising write to the object.
    for (auto [object, center, size] : cases) {
        const Retained held{object};
        EXPECT_THAT(QozSceneObject_bounds(object).center, IsPoint(center.x, center.y, center.z));
        EXPECT_THAT(QozSceneObject_bounds(object).size, IsPoint(size.x, size.y, size.z));

        QozSceneObject_center(&object);
        QozSceneObject_normalize(&object);
        // The floor keeps the empty group from dividing 0 by 0, which would give NaN. Its expected
        // size is then 0 / 1e-9 = 0.
        const float longest = std::max({size.x, size.y, size.z, 1e-9f});
        EXPECT_THAT(QozSceneObject_bounds(object).center, IsPoint(0, 0, 0));
        EXPECT_THAT(QozSceneObject_bounds(object).size, IsPoint(size.x / longest, size.y / longest, size.z / longest));
    }
}

// The copy must be deep. The culling mode lives in the mesh, so the last check fails if both trees
// share one, and the setters must reach a leaf two levels down.
TEST_F(SceneObject, ChangingACopyLeavesTheOriginalAlone)
{
    const Retained original{group({group({square(red, {1, 0, 0})}, at({0, 1, 0}))})};
    QozSceneObject copy = QozSceneObject_copy(original);
    const Retained held{copy};
    QozSceneObject_setBlendMode(&copy, QozBlendMode_Multiply);
    QozSceneObject_setFaceCullingMode(&copy, 0);
    QozSceneObject_apply(&copy, [](QozSceneObject *object, const float *world) {
        // Elements 12 and 13 are the x and y translation of a column-major matrix. For the leaf
        // both are 1, from its own (1, 0, 0) and its parent's (0, 1, 0).
        object->transform.translation = {world[12], world[13], 7};
        if (object->mesh)
            object->shader = QozShader_makeUnlitColorShader(blue);
    });

    const auto leafOf = [](const QozSceneObject &root) { return items(items(root.childObjects)[0].childObjects)[0]; };
    const QozSceneObject before = leafOf(original), after = leafOf(copy);
    EXPECT_STREQ(after.name, "");
    EXPECT_THAT(after.transform.translation, IsPoint(1, 1, 7));
    EXPECT_EQ(after.blendMode, QozBlendMode_Multiply);
    EXPECT_EQ(after.mesh->submeshes[0].faceCullingMode, 0u);
    EXPECT_EQ(before.blendMode, QozBlendMode_Normal);
    EXPECT_NE(before.mesh->submeshes[0].faceCullingMode, 0u);
}

// Each type is given the same full set of keys and must write back just those it uses. The texts
// are compared whole, so the order of keys counts too.
TEST_F(SceneObject, EachKindReadsAndWritesOnlyItsOwnKeys)
{
    const std::string everyKey = R"("name":"n","text":"t","font":{"fontName":"f"},"isRealSize":true,
        "blendMode":"multiply","childObjects":[{"type":"mesh","name":"child"}],"cameraFieldOfView":1,"cameraWidth":2,
        "cameraDistanceMin":3,"cameraDistanceMax":4,"cameraConfocalDistance":5,"cameraIntraocularDistance":6,
        "cameraVignetteWidth":7,"cameraVignetteSharpness":8,"lightColor":{"r":1,"g":0,"b":0,"a":1},
        "lightBrightness":9,"lightRange":10,"lightCone":11,"lightSharpness":12,"transform":{"scale":[2,2,2]})";
    const std::string scaled = R"("transform":{"translation":[0,0,0],"eulerRotation":[0,0,0],"scale":[2,2,2]})";
    const std::string identity = R"("transform":"identity")";
    const std::string children =
        R"("childObjects":[{"type":"mesh","isRealSize":false,"name":"child","transform":"identity"}],)";
    const std::string distances = R"("cameraDistanceMin":3,"cameraDistanceMax":4,)";
    const std::string light = R"("lightColor":{"r":1,"g":0,"b":0,"a":1},"lightBrightness":9)";
    const Retained font{QozFont_makeFromString(R"({"fontName":"f"})")};

    // Some values don't come back as they went in: a group's isRealSize turns false, a
    // lightSharpness of 12 becomes 1, and the scale of an empty object or a point light gives way
    // to the identity. An ambient light writes no transform at all.
    const std::pair<std::string, std::string> cases[] = {
        {"empty", identity},
        {"group", R"("isRealSize":false,)" + children + scaled},
        {"mesh", R"("isRealSize":true,"blendMode":"multiply",)" + children + R"("name":"n",)" + scaled},
        {"camera-perspective", distances + R"("cameraFieldOfView":1,"name":"n",)" + scaled},
        {"camera-stereo",
         distances + R"("cameraFieldOfView":1,"cameraConfocalDistance":5,"cameraIntraocularDistance":6,"name":"n",)"
             + scaled},
        {"camera-orthographic", distances + R"("cameraWidth":2,"name":"n",)" + scaled},
        {"camera-fisheye",
         R"("cameraFieldOfView":1,"cameraVignetteWidth":7,"cameraVignetteSharpness":8,"name":"n",)" + scaled},
        {"light-ambient", light},
        {"light-point", light + R"(,"lightRange":10,"lightSharpness":1,)" + identity},
        {"light-spot", light + R"(,"lightRange":10,"lightSharpness":1,"lightCone":11,)" + scaled},
        {"text", R"("text":"t","font":)" + takeString(QozFont_getString(font)) + "," + scaled},
    };
    for (const auto &[type, written] : cases) {
        const std::string opening = R"({"type":")" + type + R"(",)";
        const Retained object{QozSceneObject_makeFromString((opening + everyKey + "}").c_str())};
        EXPECT_EQ(takeString(QozSceneObject_getString(object)), opening + written + "}");
    }
    // Text that can't be used gives an empty object instead of a failure. Types are
    // case-sensitive, so "Mesh" is unknown.
    for (const char *text : {"", "7", "[]", R"({"type":null})", R"({"type":"Mesh","name":"n"})"})
        EXPECT_EQ(QozSceneObject_makeFromString(text).type, QozSceneObjectType_Empty) << text;
}

TEST_F(SceneObject, SummarisesEveryKind)
{
    // One face has a shader and five have none. The cube and its six faces make 7 descendants,
    // with 6 × 4 = 24 vertices and 6 × 6 = 36 elements, and the checkerboard of the five is listed
    // once.
    const QozSceneObject cube =
        QozSceneObject_makeCube(at({}), {}, QozShader_makeUnlitColorShader(red), {}, {}, {}, {});
    // Rotations go in as radians and are shown in degrees with the sign reversed: .5 becomes
    // -28.6479. A transform made from a target shows that target in place of a rotation, and a NaN
    // sharpness appears as 1.
    const std::pair<QozSceneObject, std::string> cases[] = {
        {QozSceneObject_makeEmpty(), "object named \"\"<br>0 vertices, 0 elements<br><br>identity transform (no change)"
                                     "<br><br>0 child objects"},
        {named("box", group({cube})),
         "object named \"box\"<br>0 vertices, 0 elements<br><br>identity transform (no change)<br><br>1 child object"
         "<br>7 descendants<br><br>total, including descendants:<br>24 vertices, 36 elements<br><br>shaders:<ul>"
         "<li>Default Shader (Checkerboard)</li><li>Color Shader (Unlit)</li></ul>"},
        {QozSceneObject_makeStereoCamera(QozText_make("c"), at({1, 2, 3}, {0, 0, .5}), 60, 1, 2, 3, 4),
         "camera-stereo named \"c\"<br>at (1, 2, 3)<br>rotated (-0, -0, -28.6479)<br>60° field of view (stereoscopic)"
         "<br>shows objects between depth 1 and 2"},
        {QozSceneObject_makeOrthographicCamera(nullptr, QozTransform_makeFromTarget({0, 0, 1}, {4, 5, 6}, {0, 1, 0}), 3,
                                               1, 2),
         "camera-orthographic named \"\"<br>at (0, 0, 1)<br>target (4, 5, 6)<br>3 unit width"
         "<br>shows objects between depth 1 and 2"},
        {QozSceneObject_makeSpotlight(red, 2, at({1, 2, 3}), quarterTurn, 4, NAN),
         "light-spot<br>color " + takeString(QozColor_getSummary(red))
             + "<br>brightness 2<br>position (1, 2, 3)<br>range 4 units (1 sharpness)<br>direction (1, 0, -0)"
               "<br>cone 90°"},
        {QozSceneObject_makeText(nullptr, {}), "\"\"<br>" + takeString(QozFont_getSummary({})) + "at (0,0)"},
    };
    for (const auto &[object, summary] : cases)
        EXPECT_EQ(takeString(QozSceneObject_getSummary(Retained{object})), summary);

    // Each level is one tab deeper. The pattern leaves the hexadecimal digits open, and its dots
    // match brackets, which have a meaning of their own in a regular expression.
    EXPECT_THAT(logOf([] {
                    QozSceneObject_dump(Retained{group({group({square(red)}), camera("c")})});
                }),
                MatchesRegex("group: \n\tgroup: \n\t\tmesh: 4 vertices, 6 elements, shader 'Color Shader .Unlit.' "
                             ".0x[0-9a-f]+.\n\tcamera-perspective: \n"));
}

} // namespace
