/*
 * Keeps a buffer's samples in one `malloc` block, registered with `std::free`. Reading JSON takes
 * its block from `QozAudioSamples_alloc`, and writing and testing walk the samples through
 * `items`.
 */
#include "type/QozAudioSamples.h"

#include <cinttypes>

using namespace qoz;

QOZ_DEFINE_TYPE(QozAudioSamples, R"({
    "title" : "Audio Samples", "description" : "A set of audio amplitudes for a single channel.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozInteger", "QozReal", "QozText" ] })");
QOZ_DEFINE_LIST(QozAudioSamples);

const QozInteger QozAudioSamples_bufferSize = 512;
const QozReal QozAudioSamples_sampleRate = 48000;

QozAudioSamples QozAudioSamples_makeFromJson(json_object *json)
{
    const auto elements = json::elements(json::member(json, "samples"));
    QozAudioSamples buffer = QozAudioSamples_alloc(std::ssize(elements));
    // Null for an empty array as well as after a failed allocation; the rate is read even then.
    if (buffer.samples)
        std::ranges::transform(elements, buffer.samples, QozReal_makeFromJson);
    json::read(json, "samplesPerSecond", buffer.samplesPerSecond, QozReal_makeFromJson);
    return buffer;
}

json_object *QozAudioSamples_getJson(QozAudioSamples value)
{
    return json::makeObject({
        {"samples", json::makeArray(items(value), QozReal_getJson)},
        {"samplesPerSecond", QozReal_getJson(value.samplesPerSecond)},
    });
}

char *QozAudioSamples_getSummary(QozAudioSamples value)
{
    // 512 samples at 44100 a second give "512 samples @ 44.1 kHz".
    return copyString(format("%" PRId64 " samples @ %g kHz", value.sampleCount, value.samplesPerSecond / 1000));
}

QozAudioSamples QozAudioSamples_alloc(QozInteger sampleCount)
{
    QozReal *samples = nullptr;
    // `malloc` reports failure by null, which the exception passes on to `tryAllocate`. The memory
    // is left uninitialised.
    const auto allocate = [&] {
        if (!(samples = static_cast<QozReal *>(std::malloc(sampleCount * sizeof(QozReal)))))
            throw std::bad_alloc{};
    };
    if (sampleCount <= 0 || !list::tryAllocate(sampleCount, sizeof(QozReal), allocate))
        return {};
    return {sampleCount, registered(samples, "value.samples", std::free)};
}

bool QozAudioSamples_isEmpty(QozAudioSamples buffer)
{
    // A sample of 0.00005 is silent, one of -0.5 is not. With no samples, `none_of` is true.
    return std::ranges::none_of(items(buffer), [](QozReal sample) { return std::fabs(sample) >= 0.0001; });
}

bool QozAudioSamples_isPopulated(QozAudioSamples buffer)
{
    return buffer.sampleCount > 0;
}
