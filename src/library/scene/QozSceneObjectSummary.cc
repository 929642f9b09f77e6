// Scene objects described for people: the summary and the dump.

#include "library/scene/QozSceneObject.h"

#include <cstdio>
#include <numbers>
#include <unordered_set>

using namespace qoz;

namespace {

// Zero takes the plural too, as in "0 child objects".
const char *plural(size_t count)
{
    return count == 1 ? "" : "s";
}

std::string describe(QozPoint3d point)
{
    return takeString(QozPoint3d_getSummary(point));
}

std::string describeText(const QozSceneObject &text)
{
    // The temporary string behind c_str() lives until the whole expression ends, so the pointer
    // stays valid while the line is formatted.
    return format("\"%s\"<br>%sat (%g,%g)", orElse(text.text), takeString(QozFont_getSummary(text.font)).c_str(),
                  text.transform.translation.x, text.transform.translation.y);
}

// An orthographic camera has a width in place of an angle, so it leaves before the field of view
// is used. A perspective camera is the plain case and gets no suffix.
std::string describeView(const QozSceneObject &camera)
{
    if (camera.type == QozSceneObjectType_OrthographicCamera)
        return format("%g unit width", camera.cameraWidth);
    return format("%g° field of view%s", camera.cameraFieldOfView,
                  camera.type == QozSceneObjectType_StereoCamera    ? " (stereoscopic)"
                  : camera.type == QozSceneObjectType_FisheyeCamera ? " (fisheye)"
                                                                    : "");
}

std::string describeCamera(const QozSceneObject &camera)
{
    constexpr float degreesPerRadian = 57.29578f;
    const QozTransform &transform = camera.transform;
    const bool isTargeted = transform.type == QozTransformType_Targeted;
    // A targeted transform shows the point it looks at. Otherwise the angles are turned from
    // radians into degrees with the sign reversed, so 1.5708 reads as about -90.
    const QozPoint3d aim = isTargeted ? transform.targeted.target
                                      : QozPoint3d_multiply(QozTransform_getEuler(transform), -degreesPerRadian);
    return format("%s named \"%s\"<br>at (%s)<br>%s (%s)<br>%s<br>shows objects between depth %g and %g",
                  QozSceneObject_cStringForType(camera.type), orElse(camera.name),
                  describe(transform.translation).c_str(), isTargeted ? "target" : "rotated", describe(aim).c_str(),
                  describeView(camera).c_str(), camera.cameraDistanceMin, camera.cameraDistanceMax);
}

// Builds up by kind: an ambient light stops after its brightness, a point light adds position and
// range, and a spotlight adds direction and cone to those.
std::string describeLight(const QozSceneObject &light)
{
    std::string summary = format("%s<br>color %s<br>brightness %g", QozSceneObject_cStringForType(light.type),
                                 takeString(QozColor_getSummary(light.lightColor)).c_str(), light.lightBrightness);
    if (light.type != QozSceneObjectType_AmbientLight)
        summary += format("<br>position (%s)<br>range %g units (%g sharpness)",
                          describe(light.transform.translation).c_str(), light.lightRange, light.lightSharpness);
    if (light.type == QozSceneObjectType_Spotlight)
        summary +=
            format("<br>direction (%s)<br>cone %g°", describe(QozTransform_getDirection(light.transform)).c_str(),
                   light.lightCone * 180. / std::numbers::pi);
    return summary;
}

std::string describeDescendants(const QozSceneObject &root)
{
    // Without children the totals would only repeat the object's own counts.
    if (items(root.childObjects).empty())
        return {};

    uint64_t descendants = 0, vertices = 0, elements = 0;
    QozSceneObject_visit(root, [&](const QozSceneObject &object) {
        // Adding up the direct children of each visited object counts everything but the root
        // once. A root with two children, one of which has three, gives 2 + 3 + 0 = 5. The vertex
        // and element totals do include the root.
        descendants += items(object.childObjects).size();
        vertices += QozSceneObject_getVertexCount(object);
        elements += QozSceneObject_getElementCount(object);
    });
    return format("<br>%lu descendant%s<br><br>total, including descendants:<br>%lu vertices, %lu elements",
                  descendants, plural(descendants), vertices, elements);
}

std::string describeShaders(const QozSceneObject &root)
{
    // The views point into the shaders' own names, which must stay unchanged until the visit is
    // over.
    std::unordered_set<std::string_view> seen;
    std::string list;
    QozSceneObject_visit(root, [&](const QozSceneObject &object) {
        // Shaders are told apart by name, not by address, so two that share a name make one entry.
        // The list follows the order of the visit.
        if (object.shader && seen.insert(object.shader->name).second)
            list += format("<li>%s</li>", object.shader->name.c_str());
    });
    return list.empty() ? "" : "<br><br>shaders:<ul>" + list + "</ul>";
}

// Serves the kinds left over by QozSceneObject_getSummary: empty objects, groups and meshes.
std::string describeTree(const QozSceneObject &root)
{
    const size_t children = items(root.childObjects).size();
    return format("object named \"%s\"<br>%lu vertices, %lu elements<br><br>%s<br><br>%zu child object%s",
                  orElse(root.name), QozSceneObject_getVertexCount(root), QozSceneObject_getElementCount(root),
                  takeString(QozTransform_getSummary(root.transform)).c_str(), children, plural(children))
           + describeDescendants(root) + describeShaders(root);
}

// Prints an object before its children, with one tab for each level, so the indentation shows the
// tree.
void dump(const QozSceneObject &object, size_t level)
{
    std::string line = std::string(level, '\t') + QozSceneObject_cStringForType(object.type) + ": ";
    if (object.type == QozSceneObjectType_Mesh)
        line += format("%lu vertices, %lu elements, shader '%s' (%p)", QozSceneObject_getVertexCount(object),
                       QozSceneObject_getElementCount(object), object.shader ? object.shader->name.c_str() : "",
                       static_cast<void *>(object.shader));
    // The line is passed as an argument and not as the format, since a shader's name may contain a
    // percent sign.
    std::fprintf(stderr, "%s\n", line.c_str());
    for (const QozSceneObject &child : items(object.childObjects))
        dump(child, level + 1);
}

} // namespace

// Texts, cameras and lights are described without their children; the other kinds get totals for
// their tree. The result must be a copy, since the strings built here end with the call.
char *QozSceneObject_getSummary(QozSceneObject value)
{
    if (value.type == QozSceneObjectType_Text)
        return copyString(describeText(value));
    if (isCamera(value))
        return copyString(describeCamera(value));
    if (isLight(value))
        return copyString(describeLight(value));
    return copyString(describeTree(value));
}

void QozSceneObject_dump(QozSceneObject object)
{
    dump(object, 0);
}
