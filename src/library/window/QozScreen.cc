/*
 * Turns a screen choice into JSON, a summary or a realized description, and compares two screens.
 * One table of keys serves both directions of the JSON: reading looks a key up to get the type,
 * writing indexes the table by the type. Realizing leaves the search to `QozScreen_getNSScreen`
 * and the filling in to `QozScreen_makeFromNSScreen`, so the platform is not asked from here
 * directly.
 */
#include "library/window/QozScreen.h"

#include "library/window/QozScreenCommon.h"

#include <cinttypes>

using namespace qoz;

QOZ_DEFINE_TYPE(QozScreen, R"({
    "title" : "Screen", "description" : "Information about a display screen.", "keywords" : [ ], "version" : "1.0.0",
    "dependencies" : [ "QozBoolean", "QozInteger", "QozPoint2d", "QozScreenCommon", "QozText" ] })");
QOZ_DEFINE_LIST(QozScreen);

namespace {

// Must stay in the order of `QozScreenType`, because an index is cast to the type and back:
// "match-id" is at 3, the value of `QozScreenType_MatchId`.
constexpr std::string_view typeKeys[] = {"active", "primary", "secondary", "match-id", "match-name"};

} // namespace

QozScreenType QozScreen_typeFromCString(const char *text)
{
    const auto *key = std::ranges::find(typeKeys, orElse(text));
    return key == std::end(typeKeys) ? QozScreenType_Active : static_cast<QozScreenType>(key - typeKeys);
}

const char *QozScreen_cStringForType(QozScreenType type)
{
    // The cast makes a negative type huge, so one comparison rejects both -1 and 5. Each key is a
    // whole literal, so its data ends in a null.
    return typeKeys[static_cast<size_t>(type) < std::size(typeKeys) ? type : QozScreenType_Active].data();
}

QozScreen QozScreen_makeFromJson(json_object *json)
{
    // Fields not named here start as zero, so a screen from JSON is a choice and not realized.
    QozScreen screen{.type = QozScreen_typeFromCString(json::string(json::member(json, "type"))), .id = -1};
    json::read(json, "id", screen.id, QozInteger_makeFromJson);
    screen.name = json::has(json, "name") ? QozText_makeFromJson(json::member(json, "name")) : QozText_make("");
    return screen;
}

json_object *QozScreen_getJson(QozScreen value)
{
    // Size, origin and resolution are not written. A realized screen of type
    // `QozScreenType_MatchId` therefore comes back as a search for its id.
    json_object *json = json::makeObject({{"type", json::makeString(QozScreen_cStringForType(value.type))}});
    if (value.type == QozScreenType_MatchName)
        json_object_object_add(json, "name", QozText_getJson(value.name));
    else if (value.type == QozScreenType_MatchId)
        json_object_object_add(json, "id", QozInteger_getJson(value.id));
    return json;
}

char *QozScreen_getSummary(QozScreen value)
{
    // Comes before the switch, since a realized screen has a type too and would otherwise be
    // summed up as a mere choice.
    if (value.isRealized)
        return QozText_format("Screen \"%s\"<br>%" PRId64 " x %" PRId64 " points<br>%" PRId64 " x %" PRId64 " DPI",
                              orElse(value.name), value.width, value.height, value.dpiHorizontal, value.dpiVertical);
    switch (value.type) {
    case QozScreenType_Active:
        return copyString("The screen with the active window.");
    case QozScreenType_Primary:
        return copyString("The primary screen (with the menu bar).");
    case QozScreenType_Secondary:
        return copyString("A secondary screen.");
    case QozScreenType_MatchId:
        return QozText_format("Screen #%" PRId64, value.id);
    case QozScreenType_MatchName:
        return QozText_format("The first screen whose name contains \"%s\"", orElse(value.name));
    }
    // Reached only with a type outside the enumeration.
    return copyString("(unknown)");
}

bool QozScreen_areEqual(QozScreen a, QozScreen b)
{
    const auto numbers = [](const QozScreen &screen) {
        return std::tie(screen.id, screen.isRealized, screen.width, screen.height, screen.dpiHorizontal,
                        screen.dpiVertical);
    };
    return numbers(a) == numbers(b) && QozText_areEqual(a.name, b.name) && QozPoint2d_areEqual(a.origin, b.origin);
}

bool QozScreen_realize(QozScreen screen, QozScreen *realized)
{
    // `screen` is a copy, so `realized` may point to the caller's own variable.
    if (screen.isRealized) {
        *realized = screen;
        realized->name = QozText_make(screen.name);
        return true;
    }
    const std::optional<platform::Screen> found = QozScreen_getNSScreen(screen);
    // If nothing is found, `*realized` stays as it was, which lets a caller pass in its fallback.
    if (found)
        *realized = QozScreen_makeFromNSScreen(*found);
    return found.has_value();
}
