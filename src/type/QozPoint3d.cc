/*
 * Gives three-dimensional points their JSON, summary, comparison and random functions. Each one
 * passes whole points to a shared component helper, so no function here handles x, y or z by name.
 */
#include "type/QozPoint3d.h"

#include "type/Components.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozPoint3d, R"({
    "title" : "3D Point", "description" : "A floating-point 3-dimensional Cartesian spatial location.",
    "keywords" : [ "coordinate" ], "version" : "1.0.0", "dependencies" : [ "QozBoolean", "QozReal", "QozText" ] })");
QOZ_DEFINE_LIST(QozPoint3d);

QozPoint3d QozPoint3d_makeFromJson(json_object *json)
{
    return components::read<QozPoint3d>(json);
}

json_object *QozPoint3d_getJson(QozPoint3d value)
{
    return components::write(value);
}

char *QozPoint3d_getSummary(QozPoint3d value)
{
    return copyString(components::join(components::of(value)));
}

bool QozPoint3d_areEqual(QozPoint3d a, QozPoint3d b)
{
    // Each pair of components is compared by itself, so a difference of 0.5 along one axis makes
    // the points unequal, however close the other two are.
    return components::allMatch(a, b, QozReal_areEqual);
}

QozPoint3d QozPoint3d_random(QozPoint3d minimum, QozPoint3d maximum)
{
    return components::random(minimum, maximum);
}

QozPoint3d QozPoint3d_randomWithState(unsigned short state[3], QozPoint3d minimum, QozPoint3d maximum)
{
    return components::random(state, minimum, maximum);
}
