/*
 * Gives four-dimensional points their JSON, summary, comparison and random functions through the
 * shared component helpers. Unlike the points of two and three dimensions, they get no list here.
 */
#include "type/QozPoint4d.h"

#include "type/Components.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozPoint4d, R"({
    "title" : "4D Point", "description" : "A floating-point 4-dimensional Cartesian spatial location.",
    "keywords" : [ "coordinate" ], "version" : "1.0.0", "dependencies" : [ "QozReal", "QozText" ] })");

QozPoint4d QozPoint4d_makeFromJson(json_object *json)
{
    return components::read<QozPoint4d>(json);
}

json_object *QozPoint4d_getJson(QozPoint4d value)
{
    return components::write(value);
}

char *QozPoint4d_getSummary(QozPoint4d value)
{
    return copyString(components::join(components::of(value)));
}

bool QozPoint4d_areEqual(QozPoint4d a, QozPoint4d b)
{
    // This compares numbers and not rotations: (0, 0, 0, 1) and (0, 0, 0, -1) are unequal, though
    // as quaternions both leave everything in place.
    return components::allMatch(a, b, QozReal_areEqual);
}

QozPoint4d QozPoint4d_random(QozPoint4d minimum, QozPoint4d maximum)
{
    return components::random(minimum, maximum);
}

QozPoint4d QozPoint4d_randomWithState(unsigned short state[3], QozPoint4d minimum, QozPoint4d maximum)
{
    return components::random(state, minimum, maximum);
}
