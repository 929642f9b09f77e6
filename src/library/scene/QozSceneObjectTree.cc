// Searching, changing and measuring trees of scene objects.

#include "library/scene/Matrix.h"
#include "library/scene/QozSceneObject.h"

#include <cmath>
#include <cstring>
#include <optional>

using namespace qoz;

namespace {

/// Calls `found` with each object that `isWanted`, placed in the root's space, until it returns true. Nothing below
/// such an object is searched. Only the matrices that lead somewhere are computed: most objects are unwanted leaves.
template <class Predicate, class Action>
bool search(const QozSceneObject &object, const Matrix &parent, const Predicate &isWanted, const Action &found)
{
    if (isWanted(object)) {
        // A copy, because the object in the tree must keep its transform relative to its parent.
        // Its children are still relative to the object, so they fit the placed copy as well.
        QozSceneObject placed = object;
        placed.transform = QozTransform_makeFromMatrix4x4(worldMatrix(object.transform, parent).data());
        return found(placed);
    }
    if (!object.childObjects)
        return false;
    const Matrix world = worldMatrix(object.transform, parent);
    // any_of stops at the first true, which passes up through the levels and ends the whole
    // search. An action that returns false lets it go on to the next sibling.
    return std::ranges::any_of(items(object.childObjects),
                               [&](const QozSceneObject &child) { return search(child, world, isWanted, found); });
}

void apply(QozSceneObject &object, const Matrix &parent,
           const std::function<void(QozSceneObject *, const float *)> &function)
{
    // Computed before the function runs, so a transform that the function changes does not alter
    // the matrices its children receive. The child list is read afterwards, so a list that the
    // function puts in is the one walked.
    const Matrix world = worldMatrix(object.transform, parent);
    function(&object, world.data());
    for (QozSceneObject &child : items(object.childObjects)) {
        // The function works on a copy because the list retains what its elements hold. Writing a
        // new handle straight into the element would leave the counts wrong. A list that two
        // parents share is walked, and so changed, twice.
        QozSceneObject changed = child;
        apply(changed, world, function);
        assignRetained(child, changed);
    }
}

uint64_t sumOverSubmeshes(QozMesh mesh, unsigned int QozSubmesh::*count)
{
    // Wider than the counts it adds: two submeshes of 3,000,000,000 vertices make 6,000,000,000,
    // which does not fit 32 bits.
    uint64_t sum = 0;
    for (const QozSubmesh &submesh : submeshes(mesh))
        sum += submesh.*count;
    return sum;
}

std::optional<QozBox> meshBounds(const QozSceneObject &object, const float world[16])
{
    if (!QozMesh_isPopulated(object.mesh))
        return {};
    // Its extent depends on pixels and not on the matrix, so it counts as a point at the matrix's
    // translation, held in elements 12 to 14.
    if (object.isRealSize)
        return QozBox_make({world[12], world[13], world[14]}, {});

    QozBox box = QozMesh_bounds(object.mesh, world);
    // Makes room for a shader that draws beyond the mesh. Only the size grows, so a side of 2 with
    // a scale of 1.5 becomes 3, half a unit more at either end.
    if (object.shader)
        box.size = QozPoint3d_multiply(box.size, object.shader->shapeScale);
    return box;
}

// An object without vertices gives no box instead of a zero one, which would stretch the result to
// take in the origin.
std::optional<QozBox> treeBounds(const QozSceneObject &object, const Matrix &parent)
{
    const Matrix world = worldMatrix(object.transform, parent);
    std::optional<QozBox> box = meshBounds(object, world.data());
    for (const QozSceneObject &child : items(object.childObjects))
        if (const std::optional<QozBox> childBox = treeBounds(child, world))
            box = box ? QozBox_encapsulate(*box, *childBox) : childBox;
    return box;
}

} // namespace

bool QozSceneObject_find(QozSceneObject object, const char *nameToMatch, QozList_QozSceneObject ancestorObjects,
                         QozSceneObject *foundObject)
{
    // The object is tested before its children, so the first match in walk order wins. It is not
    // added to its own ancestors: a match at the root appends nothing.
    if (QozText_areEqual(object.name, nameToMatch)) {
        *foundObject = object;
        return true;
    }
    // The path is recorded on the way back, so that a dead end retains and releases nothing.
    const uint64_t place = items(ancestorObjects).size() + 1;
    for (const QozSceneObject &child : items(object.childObjects))
        if (QozSceneObject_find(child, nameToMatch, ancestorObjects, foundObject)) {
            // Places count from 1. Below an empty list, with root, group and target, both levels
            // note place 1. The group goes in first, then the root goes in at 1 and pushes it to
            // 2. Entries that were there before stay in front.
            QozListInsertValue_QozSceneObject(ancestorObjects, object, place);
            return true;
        }
    return false;
}

bool QozSceneObject_findCamera(QozSceneObject object, const char *nameToMatch, QozSceneObject *foundCamera)
{
    const auto matches = [&](const QozSceneObject &candidate) {
        // Unlike QozSceneObject_find, a part of the name is enough. A camera without a name
        // matches only when no name is asked for.
        return isCamera(candidate) && (!nameToMatch || (candidate.name && std::strstr(candidate.name, nameToMatch)));
    };
    return search(object, identityMatrix, matches, [&](const QozSceneObject &camera) {
        *foundCamera = camera;
        // Ends the search at the first match. The result is a plain copy whose handles are not
        // retained, so the tree must outlive it unless the caller retains it.
        return true;
    });
}

void QozSceneObject_findLights(QozSceneObject object, QozColor *ambientColor, float *ambientBrightness,
                               QozList_QozSceneObject *pointLights, QozList_QozSceneObject *spotLights)
{
    // Collected so that they can be averaged at the end; the wrapper lets go of the list when the
    // function returns.
    const Retained ambientColors{QozListCreate_QozColor()};
    *ambientBrightness = 0;
    *pointLights = QozListCreate_QozSceneObject();
    *spotLights = QozListCreate_QozSceneObject();

    bool hasLights = false;
    search(object, identityMatrix, isLight, [&](const QozSceneObject &light) {
        hasLights = true;
        if (light.type == QozSceneObjectType_AmbientLight) {
            // Colours are averaged but brightnesses add up: two ambient lights of .2 and .3 give
            // .5.
            QozListAppendValue_QozColor(ambientColors, light.lightColor);
            *ambientBrightness += light.lightBrightness;
        } else
            QozListAppendValue_QozSceneObject(light.type == QozSceneObjectType_PointLight ? *pointLights : *spotLights,
                                              light);
        // Keeps the search going, so that the remaining lights are found too.
        return false;
    });
    // A single light of whatever kind turns the default lighting off. With no ambient light among
    // those found, the ambient brightness stays 0.
    if (hasLights) {
        *ambientColor = QozColor_average(ambientColors);
        return;
    }

    constexpr QozColor white{1, 1, 1, 1};
    // Made on the first call that needs them and shared by later ones. They all go to the point
    // lights, so the list of spotlights stays empty.
    static const QozSceneObject defaultLights[] = {
        QozSceneObject_makePointLight(white, .7f, {-1, 1, 1}, 5, .5),
        QozSceneObject_makePointLight(white, .2f, {.5, 0, 1}, 5, 0),
        QozSceneObject_makePointLight(white, .15f, {1, .75, -.5}, 5, 0),
    };
    *ambientColor = white;
    *ambientBrightness = .05f;
    for (const QozSceneObject &light : defaultLights)
        QozListAppendValue_QozSceneObject(*pointLights, light);
}

bool QozSceneObject_isPopulated(QozSceneObject object)
{
    // A group counts even without children. An empty object may still have children, so these are
    // searched as well.
    return object.type != QozSceneObjectType_Empty
           || std::ranges::any_of(items(object.childObjects), QozSceneObject_isPopulated);
}

// The function must not add to or remove from the list that holds the object it is given, since
// the loop one level up is still walking it.
void QozSceneObject_visit(QozSceneObject object, const std::function<void(const QozSceneObject &)> &function)
{
    function(object);
    for (const QozSceneObject &child : items(object.childObjects))
        QozSceneObject_visit(child, function);
}

// The root is changed straight through the pointer, so the counts of handles replaced in it are
// the caller's concern. Only objects in child lists are retained here.
void QozSceneObject_apply(QozSceneObject *object,
                          const std::function<void(QozSceneObject *, const float matrix[16])> &function)
{
    ::apply(*object, identityMatrix, function);
}

void QozSceneObject_setFaceCullingMode(QozSceneObject *object, unsigned int faceCullingMode)
{
    // Visiting is enough although the objects are constant: the mode lies in the submeshes behind
    // the handle, not in the object.
    QozSceneObject_visit(*object, [&](const QozSceneObject &current) {
        for (QozSubmesh &submesh : submeshes(current.mesh))
            submesh.faceCullingMode = faceCullingMode;
    });
}

void QozSceneObject_setBlendMode(QozSceneObject *object, QozBlendMode blendMode)
{
    // The blend mode is part of the object's value, so the elements of the child lists must be
    // written back, which a visit cannot do.
    QozSceneObject_apply(object, [&](QozSceneObject *current, const float *) { current->blendMode = blendMode; });
}

uint64_t QozSceneObject_getVertexCount(QozSceneObject object)
{
    return sumOverSubmeshes(object.mesh, &QozSubmesh::vertexCount);
}

uint64_t QozSceneObject_getElementCount(QozSceneObject object)
{
    return sumOverSubmeshes(object.mesh, &QozSubmesh::elementCount);
}

bool QozSceneObject_meshBounds(QozSceneObject object, const float matrix[16], QozBox *bounds)
{
    const std::optional<QozBox> box = meshBounds(object, matrix);
    if (box)
        *bounds = *box;
    return box.has_value();
}

QozBox QozSceneObject_bounds(QozSceneObject object)
{
    // A zero box is not proof of an empty tree: a lone real-size image at the origin gives one
    // too.
    return treeBounds(object, identityMatrix).value_or(QozBox{});
}

void QozSceneObject_center(QozSceneObject *object)
{
    QozPoint3d &translation = object->transform.translation;
    // The box already includes this translation, so taking its centre away moves it exactly onto
    // the origin: at x = 5 with the centre at 7, the new x is -2.
    translation = QozPoint3d_subtract(translation, QozSceneObject_bounds(*object).center);
}

void QozSceneObject_normalize(QozSceneObject *object)
{
    const QozPoint3d size = QozSceneObject_bounds(*object).size;
    const float longest = std::fmax(size.x, std::fmax(size.y, size.z));
    // Avoids a division by zero or a huge factor. A tree without vertices, or shrunk to a point,
    // is left as it is.
    if (std::abs(longest) < 1e-5)
        return;

    const auto factor = static_cast<float>(1. / longest);
    QozTransform &transform = object->transform;
    transform.scale = QozPoint3d_multiply(transform.scale, factor);
    // The position is scaled as well, because the tree shrinks towards the origin and not towards
    // itself. With a longest side of 4 at x = 8, the factor .25 gives a side of 1 at x = 2.
    transform.translation = QozPoint3d_multiply(transform.translation, factor);
}
