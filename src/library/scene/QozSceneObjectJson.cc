// The JSON form of scene objects. It holds the addresses of meshes and shaders, so it serves within one process only.

#include "library/scene/QozSceneObject.h"

using namespace qoz;

namespace {

/// In the order of `QozSceneObjectType`.
constexpr const char *typeNames[] = {
    "empty",          "group",         "mesh",        "camera-perspective", "camera-stereo", "camera-orthographic",
    "camera-fisheye", "light-ambient", "light-point", "light-spot",         "text",
};

// Folds the kinds into a bit mask, one bit for each enumerator. Stereo is 4, so its set is 16, and
// perspective, stereo and orthographic together give 8 + 16 + 32 = 56. The fold needs at least one
// argument, and an enumerator of 32 or more would not fit the shift.
template <class... Types>
constexpr unsigned typeSet(Types... types)
{
    return ((1u << types) | ...);
}

constexpr unsigned perspective = typeSet(QozSceneObjectType_PerspectiveCamera);
constexpr unsigned stereo = typeSet(QozSceneObjectType_StereoCamera);
constexpr unsigned orthographic = typeSet(QozSceneObjectType_OrthographicCamera);
constexpr unsigned fisheye = typeSet(QozSceneObjectType_FisheyeCamera);
constexpr unsigned ambient = typeSet(QozSceneObjectType_AmbientLight);
constexpr unsigned point = typeSet(QozSceneObjectType_PointLight);
constexpr unsigned spot = typeSet(QozSceneObjectType_Spotlight);

/// The numbers of cameras and lights, in the order they are written, each with the kinds that have it.
constexpr struct {
    const char *key;
    // A pointer to member, so that the reader and the writer share one table. A new row is enough
    // to get a number written, but the reader must also pass it on to the maker of its kind.
    float QozSceneObject::*field;
    // Consulted by the writer only. The reader fetches the whole table whatever the kind.
    unsigned types;
} numbers[] = {
    {"cameraDistanceMin", &QozSceneObject::cameraDistanceMin, perspective | stereo | orthographic},
    {"cameraDistanceMax", &QozSceneObject::cameraDistanceMax, perspective | stereo | orthographic},
    {"cameraFieldOfView", &QozSceneObject::cameraFieldOfView, perspective | stereo | fisheye},
    {"cameraConfocalDistance", &QozSceneObject::cameraConfocalDistance, stereo},
    {"cameraIntraocularDistance", &QozSceneObject::cameraIntraocularDistance, stereo},
    {"cameraWidth", &QozSceneObject::cameraWidth, orthographic},
    {"cameraVignetteWidth", &QozSceneObject::cameraVignetteWidth, fisheye},
    {"cameraVignetteSharpness", &QozSceneObject::cameraVignetteSharpness, fisheye},
    {"lightBrightness", &QozSceneObject::lightBrightness, ambient | point | spot},
    {"lightRange", &QozSceneObject::lightRange, point | spot},
    {"lightSharpness", &QozSceneObject::lightSharpness, point | spot},
    {"lightCone", &QozSceneObject::lightCone, spot},
};

} // namespace

const char *QozSceneObject_cStringForType(QozSceneObjectType type)
{
    // The cast turns a negative value into a huge one, so that a single comparison guards both
    // ends of the table.
    return typeNames[static_cast<size_t>(type) < std::size(typeNames) ? type : QozSceneObjectType_Empty];
}

QozSceneObjectType QozSceneObject_typeFromCString(const char *text)
{
    // The string view makes the search compare characters; plain pointers would be compared by
    // address.
    const auto found = std::ranges::find(typeNames, std::string_view{orElse(text)});
    // The index is the enumerator itself, which holds only while the table keeps the order of the
    // enum: "light-point" is at index 8, the value of QozSceneObjectType_PointLight. An unknown
    // name gives the empty type.
    return found == std::end(typeNames) ? QozSceneObjectType_Empty : QozSceneObjectType(found - typeNames);
}

// Reads the transform, the colour and the numbers up front for whatever kind, then lets the type
// decide which maker gets them. An unknown type ends as the empty object, and its other members
// are dropped.
QozSceneObject QozSceneObject_makeFromJson(json_object *json)
{
    // Handles are read only by the kinds that keep them, since nobody would release the others.
    const auto member = [&](const char *key) { return json::member(json, key); };
    const auto name = [&] { return QozText_makeFromJson(member("name")); };
    const auto mesh = [&] { return QozMesh_makeFromJson(member("mesh")); };
    // The writer leaves a null list out, so an absent key comes back as null and not as a new
    // empty list.
    const auto children = [&] {
        return json::has(json, "childObjects") ? QozList_QozSceneObject_makeFromJson(member("childObjects")) : nullptr;
    };
    const QozTransform transform = QozTransform_makeFromJson(member("transform"));
    const QozColor lightColor = QozColor_makeFromJson(member("lightColor"));
    // Scratch space for the numbers. The mesh and text cases overwrite it whole with a made
    // object; the cameras and lights only take arguments from it.
    QozSceneObject read{};
    for (const auto &number : numbers)
        read.*number.field = static_cast<float>(QozReal_makeFromJson(member(number.key)));

    // No default case is needed: the lookup yields nothing but listed kinds, and only the empty
    // one leaves the switch to reach the end.
    switch (QozSceneObject_typeFromCString(json::string(member("type")))) {
    case QozSceneObjectType_Empty:
        break;
    case QozSceneObjectType_Group:
        return QozSceneObject_makeGroup(children(), transform);
    case QozSceneObjectType_Mesh:
        // This replaces the scratch object, so what the maker takes no argument for must be set
        // after it, or it would be lost.
        read = QozSceneObject_make(mesh(), QozShader_makeFromJson(member("shader")), transform, children());
        read.name = name();
        read.isRealSize = QozBoolean_makeFromJson(member("isRealSize"));
        read.blendMode = QozBlendMode_makeFromJson(member("blendMode"));
        return read;
    case QozSceneObjectType_PerspectiveCamera:
        return QozSceneObject_makePerspectiveCamera(name(), transform, read.cameraFieldOfView, read.cameraDistanceMin,
                                                    read.cameraDistanceMax);
    case QozSceneObjectType_StereoCamera:
        return QozSceneObject_makeStereoCamera(name(), transform, read.cameraFieldOfView, read.cameraDistanceMin,
                                               read.cameraDistanceMax, read.cameraConfocalDistance,
                                               read.cameraIntraocularDistance);
    case QozSceneObjectType_OrthographicCamera:
        return QozSceneObject_makeOrthographicCamera(name(), transform, read.cameraWidth, read.cameraDistanceMin,
                                                     read.cameraDistanceMax);
    case QozSceneObjectType_FisheyeCamera:
        return QozSceneObject_makeFisheyeCamera(name(), transform, read.cameraFieldOfView, read.cameraVignetteWidth,
                                                read.cameraVignetteSharpness);
    case QozSceneObjectType_AmbientLight:
        return QozSceneObject_makeAmbientLight(lightColor, read.lightBrightness);
    // Only the position is taken from the transform; a rotation or scale in the JSON has no
    // effect.
    case QozSceneObjectType_PointLight:
        return QozSceneObject_makePointLight(lightColor, read.lightBrightness, transform.translation, read.lightRange,
                                             read.lightSharpness);
    case QozSceneObjectType_Spotlight:
        return QozSceneObject_makeSpotlight(lightColor, read.lightBrightness, transform, read.lightCone,
                                            read.lightRange, read.lightSharpness);
    // The maker takes just the text and the font, so the transform and the mesh that carries the
    // text's image are added to its result.
    case QozSceneObjectType_Text:
        read = QozSceneObject_makeText(QozText_makeFromJson(member("text")), QozFont_makeFromJson(member("font")));
        read.transform = transform;
        read.mesh = mesh();
        return read;
    }
    return QozSceneObject_makeEmpty();
}

// The keys written for a kind must match those that QozSceneObject_makeFromJson asks for, since
// the two share only the type names and the table of numbers.
json_object *QozSceneObject_getJson(QozSceneObject value)
{
    json_object *json = json::makeObject({{"type", json::makeString(QozSceneObject_cStringForType(value.type))}});
    // json_object_object_add takes over the reference it is given, so the members need no release
    // here.
    const auto add = [&](const char *key, json_object *member) { json_object_object_add(json, key, member); };
    const auto addUnlessNull = [&](const char *key, auto handle, auto getJson) {
        if (handle)
            add(key, getJson(handle));
    };

    // An empty object enters none of these branches and gets no more than its type, name and
    // transform.
    if (value.type == QozSceneObjectType_Group || value.type == QozSceneObjectType_Mesh) {
        addUnlessNull("mesh", value.mesh, QozMesh_getJson);
        addUnlessNull("shader", value.shader, QozShader_getJson);
        add("isRealSize", QozBoolean_getJson(value.isRealSize));
        if (value.blendMode != QozBlendMode_Normal)
            add("blendMode", QozBlendMode_getJson(value.blendMode));
        addUnlessNull("childObjects", value.childObjects, QozList_QozSceneObject_getJson);
    } else if (value.type == QozSceneObjectType_Text) {
        addUnlessNull("text", value.text, QozText_getJson);
        add("font", QozFont_getJson(value.font));
        addUnlessNull("mesh", value.mesh, QozMesh_getJson);
    } else if (isCamera(value) || isLight(value)) {
        if (isLight(value))
            add("lightColor", QozColor_getJson(value.lightColor));
        // A point light has bit 256. The brightness row holds 128 + 256 + 512 and is written, as
        // are range and sharpness; the cone row holds 512 alone and is skipped.
        for (const auto &number : numbers)
            if (number.types & typeSet(value.type))
                add(number.key, QozReal_getJson(value.*number.field));
    }
    addUnlessNull("name", value.name, QozText_getJson);
    // An ambient light shines the same everywhere, and its maker takes no transform.
    if (value.type != QozSceneObjectType_AmbientLight)
        add("transform", QozTransform_getJson(value.transform));
    return json;
}
