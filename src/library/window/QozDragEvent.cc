/*
 * Builds the drag event value, converts it to and from JSON, summarises it and compares it, mostly
 * through the functions of its two fields' types.
 */
#include "library/window/QozDragEvent.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozDragEvent, R"({
    "title" : "Drag Event", "description" : "Information about an in-progress or completed file drag.",
    "keywords" : [ ], "version" : "1.0.0", "dependencies" : [ "QozPoint2d", "QozUrl", "QozList_QozUrl" ] })");

QozDragEvent QozDragEvent_make(QozPoint2d position, QozList_QozUrl urls)
{
    return {position, urls};
}

QozDragEvent QozDragEvent_makeFromJson(json_object *json)
{
    // Starts at the origin with a null list, so both fields are defined before any key is read.
    QozDragEvent event{};
    json::read(json, "position", event.position, QozPoint2d_makeFromJson);
    json::read(json, "urls", event.urls, QozList_QozUrl_makeFromJson);
    return event;
}

json_object *QozDragEvent_getJson(QozDragEvent value)
{
    json_object *json = json::makeObject({{"position", QozPoint2d_getJson(value.position)}});
    // A null list leaves the key out.
    if (value.urls)
        json_object_object_add(json, "urls", QozList_QozUrl_getJson(value.urls));
    return json;
}

char *QozDragEvent_getSummary(QozDragEvent value)
{
    return QozText_format("%g,%g<br>%s", value.position.x, value.position.y,
                          CString{QozList_QozUrl_getSummary(value.urls)}.get());
}

bool QozDragEvent_areEqual(QozDragEvent a, QozDragEvent b)
{
    return QozPoint2d_areEqual(a.position, b.position) && QozList_QozUrl_areEqual(a.urls, b.urls);
}

bool QozDragEvent_isLessThan(QozDragEvent a, QozDragEvent b)
{
    // Position (1, 5) comes before (2, 0) by x alone; the URLs decide only between equal
    // positions. A coordinate that is not a number makes the order neither less nor equal, so the
    // result is false both ways.
    const auto order = std::tie(a.position.x, a.position.y) <=> std::tie(b.position.x, b.position.y);
    return std::is_lt(order) || (std::is_eq(order) && QozList_QozUrl_isLessThan(a.urls, b.urls));
}
