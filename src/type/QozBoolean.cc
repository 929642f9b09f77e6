/*
 * Converts truth values to and from JSON and to display text, and lists the two canonical ones,
 * false first.
 */
#include "type/QozBoolean.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozBoolean, R"({
    "title" : "Boolean", "description" : "A boolean (true/false) value.", "keywords" : [ "true", "false" ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozBoolean" ] })");
QOZ_DEFINE_LIST(QozBoolean);

QozBoolean QozBoolean_makeFromJson(json_object *json)
{
    // To json-c every string but the empty one is true, "no" and "false" included.
    const bool isDenial = std::string_view{orElse(json::string(json))}.find_first_of("nNfF") == 0;
    // "No", "false" and "none" count as false by their first letter, but "off" and "0" are
    // non-empty text and come out true. Null is false.
    return !isDenial && json_object_get_boolean(json);
}

json_object *QozBoolean_getJson(QozBoolean value)
{
    // The comparison matters because json-c takes an int: a 64-bit value such as 2^32 would be cut
    // to 0 and turn false.
    return json_object_new_boolean(value != 0);
}

char *QozBoolean_getSummary(QozBoolean value)
{
    return copyString(value ? "true" : "false");
}

QozList_QozBoolean QozBoolean_getAllowedValues()
{
    return makeList<QozBoolean_Type>({false, true});
}
