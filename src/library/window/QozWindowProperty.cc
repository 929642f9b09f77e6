/*
 * Converts a window property to and from JSON and into a line of text for people. The JSON names
 * no type: reading infers it from which key is present, and writing puts out the keys that go with
 * the type, so the two directions must agree on every key. An object without one of the deciding
 * keys becomes a property of type None, and None is written as an empty object, which reads back
 * as None.
 */
#include "library/window/QozWindowProperty.h"

#include <cinttypes>

using namespace qoz;

QOZ_DEFINE_TYPE(QozWindowProperty, R"({
    "title" : "Window Property", "description" : "A window setting, such as its title, or whether it is full-screen.",
    "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozBoolean", "QozCoordinateUnit", "QozCursor", "QozInteger", "QozReal", "QozScreen",
    "QozText" ] })");
QOZ_DEFINE_LIST(QozWindowProperty);

// The tests run in a fixed order and the first key found wins: {"left": 10, "width": 300} gives a
// position, and the width is ignored.
QozWindowProperty QozWindowProperty_makeFromJson(json_object *json)
{
    QozWindowProperty property{.type = QozWindowPropertyType_None};
    // Sets the type as a side effect when the key is there. Without the key the type is still
    // None, which equals none of the types asked for, so the chain moves on to its next test.
    const auto is = [&](QozWindowPropertyType type, const char *key) {
        if (json::has(json, key))
            property.type = type;
        return property.type == type;
    };

    // Read before the type is known, since position and size both need it.
    json::read(json, "unit", property.unit, QozCoordinateUnit_makeFromJson);
    if (is(QozWindowPropertyType_Title, "title")) {
        json::read(json, "title", property.title, QozText_makeFromJson);
    } else if (is(QozWindowPropertyType_FullScreen, "fullScreen")) {
        json::read(json, "fullScreen", property.fullScreen, QozBoolean_makeFromJson);
        json::read(json, "screen", property.screen, QozScreen_makeFromJson);
    } else if (is(QozWindowPropertyType_Position, "left")) {
        // `left` alone decides on a position. An object with just `top` stays None.
        json::read(json, "left", property.left, QozInteger_makeFromJson);
        json::read(json, "top", property.top, QozInteger_makeFromJson);
    } else if (is(QozWindowPropertyType_Size, "width")) {
        // Likewise `width` decides here, not `height`.
        json::read(json, "width", property.width, QozInteger_makeFromJson);
        json::read(json, "height", property.height, QozInteger_makeFromJson);
    } else if (is(QozWindowPropertyType_AspectRatio, "aspectRatio")) {
        json::read(json, "aspectRatio", property.aspectRatio, QozReal_makeFromJson);
    } else if (is(QozWindowPropertyType_AspectRatioReset, "aspectRatioReset")) {
        // The key alone says it.
    } else if (is(QozWindowPropertyType_Resizable, "resizable")) {
        json::read(json, "resizable", property.resizable, QozBoolean_makeFromJson);
    } else if (is(QozWindowPropertyType_Cursor, "cursor")) {
        json::read(json, "cursor", property.cursor, QozCursor_makeFromJson);
    }
    return property;
}

// A new type needs a branch here that writes the key by which QozWindowProperty_makeFromJson
// recognises it, or it's lost on the way through JSON.
json_object *QozWindowProperty_getJson(QozWindowProperty value)
{
    switch (value.type) {
    case QozWindowPropertyType_Title:
        return json::makeObject({{"title", QozText_getJson(value.title)}});
    case QozWindowPropertyType_FullScreen:
        return json::makeObject(
            {{"fullScreen", QozBoolean_getJson(value.fullScreen)}, {"screen", QozScreen_getJson(value.screen)}});
    case QozWindowPropertyType_Position:
        return json::makeObject({{"left", QozInteger_getJson(value.left)},
                                 {"top", QozInteger_getJson(value.top)},
                                 {"unit", QozCoordinateUnit_getJson(value.unit)}});
    case QozWindowPropertyType_Size:
        return json::makeObject({{"width", QozInteger_getJson(value.width)},
                                 {"height", QozInteger_getJson(value.height)},
                                 {"unit", QozCoordinateUnit_getJson(value.unit)}});
    case QozWindowPropertyType_AspectRatio:
        return json::makeObject({{"aspectRatio", QozReal_getJson(value.aspectRatio)}});
    case QozWindowPropertyType_AspectRatioReset:
        // Reading looks for the key and ignores its value, so true is a mere filler: false would
        // mean a reset as well.
        return json::makeObject({{"aspectRatioReset", QozBoolean_getJson(true)}});
    case QozWindowPropertyType_Resizable:
        return json::makeObject({{"resizable", QozBoolean_getJson(value.resizable)}});
    case QozWindowPropertyType_Cursor:
        return json::makeObject({{"cursor", QozCursor_getJson(value.cursor)}});
    case QozWindowPropertyType_None:
        break;
    }
    // Reached with None and with a number outside the enum, as the switch has no default.
    return json::makeObject({});
}

char *QozWindowProperty_getSummary(QozWindowProperty value)
{
    // Made ahead of the switch because two branches print it. The CString holds the text until the
    // function returns.
    const CString unit{QozCoordinateUnit_getSummary(value.unit)};
    switch (value.type) {
    case QozWindowPropertyType_Title:
        // The title is an argument and not part of the format, so a percent sign in it is printed
        // as it is.
        return QozText_format("Change Window Title: \"%s\"", orElse(value.title));
    case QozWindowPropertyType_FullScreen:
        if (!value.fullScreen)
            return copyString("Change to Windowed");
        // The temporary CString lives until the end of the full expression, so its pointer is
        // still valid while the text is formatted.
        return QozText_format("Change to Fullscreen<br>%s", CString{QozScreen_getSummary(value.screen)}.get());
    case QozWindowPropertyType_Position:
        return QozText_format("Change Window Position: (%" PRId64 ", %" PRId64 ") %s", value.left, value.top,
                              unit.get());
    case QozWindowPropertyType_Size:
        return QozText_format("Change Window Size: %" PRId64 "x%" PRId64 " %s", value.width, value.height, unit.get());
    case QozWindowPropertyType_AspectRatio:
        return QozText_format("Change Window Aspect Ratio: %g", value.aspectRatio);
    case QozWindowPropertyType_AspectRatioReset:
        return copyString("Reset Window Aspect Ratio");
    case QozWindowPropertyType_Resizable:
        return copyString(value.resizable ? "Enable Window Resizing" : "Disable Window Resizing");
    case QozWindowPropertyType_Cursor:
        return QozText_format("Change mouse cursor to %s", CString{QozCursor_getSummary(value.cursor)}.get());
    case QozWindowPropertyType_None:
        break;
    }
    return copyString("(unknown window property)");
}
