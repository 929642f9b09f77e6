/*
 * Keeps one object per audio device, which joins its stream, its triggers and its mixer, and hands
 * it out through a pool keyed by device index. Input and output handles of the same index are the
 * same object. If only a name is given, the devices are listed first to find the index; then the
 * pool finds the object or has `QozAudio_make` open it. From then on the stream's thread calls
 * `QozAudio_receivedEvent` for each buffer, while other threads change triggers and queue output.
 * `QozAudio_destroy` closes the stream in the background, and only then is the key free for
 * another object.
 */
#include "library/audio/QozAudio.h"

#include "base/QozLog.h"
#include "library/app/QozTriggerSet.h"
#include "library/audio/AudioStream.h"
#include "library/audio/OutputMixer.h"
#include "library/audio/QozKeyedPool.h"
#include "platform/core/Immortal.h"
#include "platform/core/Semaphore.h"
#include "platform/core/Work.h"

using namespace qoz;
using namespace qoz::audio;

QOZ_MODULE_DETAILS(QozAudio, R"({
    "title" : "QozAudio",
    "dependencies" : [ "QozApp", "QozAudioSamples", "QozAudioInputDevice", "QozAudioOutputDevice",
                       "QozList_QozAudioSamples", "QozList_QozAudioInputDevice", "QozList_QozAudioOutputDevice",
                       "RtAudio", "CoreAudio.framework" ] })");

struct _QozAudio_internal {
    explicit _QozAudio_internal(uint32_t index)
        : index{index}, stream{index, QozAudio_receivedEvent, this}, mixer{stream.channelCount(Output)}
    {}

    const uint32_t index;
    // Must stand before the mixer, whose constructor argument is read from the opened stream.
    Stream stream;
    OutputMixer mixer;
    QozTriggerSet<QozList_QozAudioSamples> inputTriggers;
    QozTriggerSet<QozReal> outputTriggers;
};

namespace {

// What a name without a match leads to. Opening it fails like any other missing device, and the
// log shows it as -1.
constexpr uint32_t noDevice = UINT32_MAX;
constexpr std::chrono::seconds closingLimit{4};

Immortal<QozKeyedPool<uint32_t, _QozAudio_internal *>> QozAudio_internalPool{QozAudio_make, QozAudio_destroy};

// Nothing, rather than an empty list, when listing fails. `getShared` can then give null without
// asking the pool, which would remember a failed opening and not try that index again.
std::optional<std::vector<DeviceDescription>> tryListDevices()
{
    try {
        return listDevices();
    } catch (const std::exception &error) {
        QOZ_LOG("Failed to enumerate audio devices :: %s.\n", error.what());
        return std::nullopt;
    }
}

template <class Type>
List<Type> *getDevices(Direction direction)
{
    const auto devices = tryListDevices();
    std::vector<typename Type::Value> records;
    // The index counts all the devices, even those skipped here, because it becomes the id by
    // which the stream is opened. With a microphone at 0 and a speaker at 1, the only output
    // record has the id 1.
    for (QozInteger index = 0; devices && index < std::ssize(*devices); ++index)
        if (const DeviceDescription &device = (*devices)[index]; device.channelCounts[direction] > 0)
            records.push_back({index, makeText(device.name), device.channelCounts[direction]});
    return makeList<Type>(records);
}

/// Without a name: the default device, or the first if none is marked as such.
uint32_t findDevice(std::span<const DeviceDescription> devices, std::string_view name, Direction direction)
{
    for (uint32_t index = 0; index < devices.size(); ++index) {
        const DeviceDescription &device = devices[index];
        // Part of a name is enough, and the first match wins: "USB" finds "USB Mic" at 1 after
        // "HDMI" at 0, provided that it has channels in this direction.
        const bool isMatch = device.channelCounts[direction] > 0 && device.name.find(name) != std::string::npos;
        if (name.empty() ? device.isDefault[direction] : isMatch)
            return index;
    }
    return name.empty() ? 0 : noDevice;
}

_QozAudio_internal *getSharedInstance(uint32_t index)
{
    // Tells the two kinds of null apart. A failed opening was logged by the factory, so only a
    // device that is still closing is logged here.
    bool isStalled = false;
    _QozAudio_internal *device = QozAudio_internalPool->getSharedInstance(index, &isStalled);
    if (isStalled)
        QOZ_LOG("Failed to open the audio device (%d) :: It is still closing.\n", static_cast<int32_t>(index));
    return device;
}

_QozAudio_internal *getShared(QozInteger id, QozText name, Direction direction)
{
    // Any id but -1 decides alone, and the name is ignored.
    if (id != -1)
        return getSharedInstance(static_cast<uint32_t>(id));
    const auto devices = tryListDevices();
    return devices ? getSharedInstance(findDevice(*devices, orElse(name), direction)) : nullptr;
}

QozList_QozAudioSamples copyChannels(const Stream &stream, const QozReal *input, unsigned int frameCount)
{
    QozList_QozAudioSamples channels = QozListCreate_QozAudioSamples();
    for (size_t channel = 0; channel < stream.channelCount(Input); ++channel) {
        QozAudioSamples buffer = QozAudioSamples_alloc(frameCount);
        buffer.samplesPerSecond = stream.sampleRate();
        // The input holds whole channels one after another, so with 512 frames channel 1 starts at
        // sample 512. The samples are copied because triggers may keep them for longer than the
        // library keeps its buffer.
        std::copy_n(input + channel * frameCount, buffer.sampleCount, buffer.samples);
        QozListAppendValue_QozAudioSamples(channels, buffer);
    }
    return channels;
}

} // namespace

QozList_QozAudioInputDevice QozAudio_getInputDevices()
{
    return getDevices<QozAudioInputDevice_Type>(Input);
}

QozList_QozAudioOutputDevice QozAudio_getOutputDevices()
{
    return getDevices<QozAudioOutputDevice_Type>(Output);
}

QozAudioIn QozAudioIn_getShared(QozAudioInputDevice device)
{
    return getShared(device.id, device.name, Input);
}

QozAudioOut QozAudioOut_getShared(QozAudioOutputDevice device)
{
    return getShared(device.id, device.name, Output);
}

void QozAudioIn_addTrigger(QozAudioIn input, void (*trigger)(QozList_QozAudioSamples))
{
    if (input)
        input->inputTriggers.addTrigger(trigger);
}

void QozAudioIn_removeTrigger(QozAudioIn input, void (*trigger)(QozList_QozAudioSamples))
{
    if (input)
        input->inputTriggers.removeTrigger(trigger);
}

void QozAudioOut_addTrigger(QozAudioOut output, void (*trigger)(QozReal))
{
    if (output)
        output->outputTriggers.addTrigger(trigger);
}

void QozAudioOut_removeTrigger(QozAudioOut output, void (*trigger)(QozReal))
{
    if (output)
        output->outputTriggers.removeTrigger(trigger);
}

void QozAudioOut_sendChannels(QozAudioOut output, QozList_QozAudioSamples channels, const void *sender)
{
    if (!output)
        return;
    // What is sent to a lost stream would pile up for ever.
    if (output->stream.isLost())
        discard(channels);
    else
        output->mixer.enqueue(sender, channels);
}

// The pool calls this with its mutex held, so two threads that ask for the same device open it
// once.
_QozAudio_internal *QozAudio_make(uint32_t deviceIndex)
{
    try {
        auto device = std::make_unique<_QozAudio_internal>(deviceIndex);
        // Only now may the callback run, as it uses the mixer and the triggers, which are built
        // after the stream. If starting throws, the unique pointer still owns the object and frees
        // it.
        device->stream.start();
        return registered(device.release(), "ai", QozAudio_destroy);
    } catch (const std::exception &error) {
        QOZ_LOG("Failed to open the audio device (%d) :: %s.\n", static_cast<int32_t>(deviceIndex), error.what());
        return nullptr;
    }
}

void QozAudio_destroy(void *block)
{
    auto *device = static_cast<_QozAudio_internal *>(block);
    // Both are copied now, because the background task may have deleted the device by the time
    // they are needed below.
    const uint32_t index = device->index;
    const std::string name = device->stream.deviceName();
    // Closing waits for the next buffer, and a suspended device delivers none. That must not keep the program alive.
    const auto closed = std::make_shared<platform::Semaphore>();
    platform::runInBackground([device, closed] {
        // In this order, whoever waits to open the device again finds it free.
        device->stream.close();
        // Comes before the deletion, so that the pool never holds a pointer to freed memory.
        QozAudio_internalPool->removeSharedInstance(device->index);
        delete device;
        // The task shares ownership of the semaphore, since it may signal long after the wait
        // below has given up and this function has returned.
        closed->signal();
    });
    if (closed->waitFor(closingLimit))
        return;
    // Whoever wants the device meanwhile is told at once that it can't have it, and may ask again once it is closed.
    QOZ_LOG("Failed to close the audio device (%s) :: It doesn't respond.\n", name.c_str());
    // The task may have finished just after the wait ran out. The pool then marks nothing, as the
    // key is gone or belongs to a live object.
    QozAudio_internalPool->stall(index, device);
}

int QozAudio_receivedEvent(void *output, void *input, unsigned int frameCount, double streamTime, unsigned int status,
                           void *context)
{
    _QozAudio_internal &device = *static_cast<_QozAudio_internal *>(context);
    if (status)
        QOZ_LOG("Stream overflow on %s.", device.stream.deviceName());

    // Comes before the mixing, so that what a trigger sends can still go into this buffer. The
    // mixer's mutex is not held here, or sending from a trigger would deadlock.
    device.outputTriggers.fire(streamTime);
    // Without triggers the copy is spared. A device without input channels gives an empty list,
    // and its null input is never read.
    if (device.inputTriggers.size() > 0)
        device.inputTriggers.fire(Retained{copyChannels(device.stream, static_cast<QozReal *>(input), frameCount)});

    // Without output nothing would ever take the queued lists, so they are dropped at each buffer.
    if (output)
        device.mixer.mix(static_cast<QozReal *>(output), frameCount);
    else if (device.mixer.dropQueued())
        QOZ_LOG("This audio device (%s) doesn't support output.", device.stream.deviceName());
    // Zero tells the library to keep the stream running.
    return 0;
}
