/*
 * Gives input and output devices the same JSON form, summary and comparison. Templates do the work
 * for both record types, which have the same members but no common base, and a macro wraps the
 * templates in the functions that each type exports. Nothing here asks the audio system whether
 * such a device exists.
 */
#include "type/QozAudioDevice.h"

#include <cinttypes>

using namespace qoz;

namespace {

template <class Device>
Device read(json_object *json)
{
    // Starts from the default device, for members that `json` lacks: an `id` of 0 would choose a
    // device. The empty text is made only if there is no name to read, since it would otherwise be
    // replaced with nobody left to release it.
    Device device{.id = -1, .name = json::has(json, "name") ? nullptr : makeText("")};
    json::read(json, "id", device.id, QozInteger_makeFromJson);
    json::read(json, "name", device.name, QozText_makeFromJson);
    json::read(json, "channelCount", device.channelCount, QozInteger_makeFromJson);
    return device;
}

template <class Device>
json_object *write(Device device)
{
    return json::makeObject({
        {"id", QozInteger_getJson(device.id)},
        {"name", QozText_getJson(device.name)},
        {"channelCount", QozInteger_getJson(device.channelCount)},
    });
}

template <class Device>
char *summarize(Device device, const char *direction)
{
    // The bindings go by position, so they must follow the order of the members. `id` and
    // `channelCount` have the same type, and swapping them would still compile.
    const auto [id, name, channelCount] = device;
    // Tests the first character; `orElse` stands in for a null name, which can't be dereferenced.
    const bool hasName = *orElse(name);
    if (id == -1 && !hasName)
        return QozText_format("The default audio %s device", direction);
    // The case above has taken the empty names, so `name` is fit for `%s` here. An `id` of -1 and
    // "USB" give: The first audio input device whose name contains "USB".
    if (id == -1)
        return QozText_format("The first audio %s device whose name contains \"%s\"", direction, name);
    if (!hasName)
        return QozText_format("Audio %s device #%" PRId64, direction, id);
    // Only a record with both an index and a name reports its channels; the shorter forms leave
    // `channelCount` out.
    return QozText_format("Audio %s device #%" PRId64 " (\"%s\")<br>%" PRId64 " %s channels", direction, id, name,
                          channelCount, direction);
}

// Compares whole records, not choices: two that both have `id` -1 and the name "USB" choose alike,
// yet differ if one has 0 channels and the other 2. Names are compared as texts, not by handle.
template <class Device>
bool areEqual(Device a, Device b)
{
    return a.id == b.id && QozText_areEqual(a.name, b.name) && a.channelCount == b.channelCount;
}

} // namespace

// Exported C functions can't be templates or overloads, so each type gets its own set of names
// here. `direction` is the word that the summaries insert.
#define QOZ_DEFINE_AUDIO_DEVICE(T, direction, details)                                                                 \
    T T##_makeFromJson(json_object *json)                                                                              \
    {                                                                                                                  \
        return read<T>(json);                                                                                          \
    }                                                                                                                  \
    json_object *T##_getJson(T value)                                                                                  \
    {                                                                                                                  \
        return write(value);                                                                                           \
    }                                                                                                                  \
    char *T##_getSummary(T value)                                                                                      \
    {                                                                                                                  \
        return summarize(value, direction);                                                                            \
    }                                                                                                                  \
    bool T##_areEqual(T a, T b)                                                                                        \
    {                                                                                                                  \
        return areEqual(a, b);                                                                                         \
    }                                                                                                                  \
    QOZ_DEFINE_LIST(T);                                                                                                \
    QOZ_DEFINE_TYPE(T, details)

QOZ_DEFINE_AUDIO_DEVICE(QozAudioInputDevice, "input", R"({
    "title" : "Audio Input Device", "description" : "Information about an audio input device.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozInteger", "QozText" ] })");

QOZ_DEFINE_AUDIO_DEVICE(QozAudioOutputDevice, "output", R"({
    "title" : "Audio Output Device", "description" : "Information about an audio output device.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozInteger", "QozText" ] })");
