#include "library/audio/AudioStream.h"

#include "base/QozLog.h"
#include "type/QozAudioSamples.h"

#include <RtAudio.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <pulse/introspect.h>

#include <mutex>
#include <optional>

namespace qoz::audio {
namespace {

/// One failed transfer may be a hiccup. So many, one after the other, mean that the device is gone.
constexpr int failureLimit = 8;
constexpr int abortStream = 2;

/// The library names no layout to PulseAudio, which assumes one only up to so many channels. The server mixes the rest
/// in.
constexpr unsigned int pulseChannelLimit = 6;

/// The library keeps what it learns of the devices in unguarded globals.
std::mutex libraryMutex;

/// Once a stream is open, the library reports errors through a callback, which tells the stream only by its thread.
thread_local std::optional<std::string> reportedError;

void noteError(RtAudioError::Type, const std::string &message)
{
    reportedError = message;
}

template <class Action>
void throwingErrors(Action action)
{
    reportedError.reset();
    action();
    if (reportedError)
        throw RtAudioError{*reportedError};
}

/// ALSA would print every probe that finds nothing. What matters comes back as an error all the same.
void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

/// The first sound system that has devices. Left to choose by itself, the library complains of each that has none.
std::unique_ptr<RtAudio> connect()
{
    snd_lib_error_set_handler(ignoreAlsaMessage);
    std::vector<RtAudio::Api> systems;
    RtAudio::getCompiledApi(systems);
    std::unique_ptr<RtAudio> library;
    for (RtAudio::Api system : systems) {
        library = std::make_unique<RtAudio>(system);
        library->showWarnings(false);
        if (library->getDeviceCount() > 0)
            break;
    }
    return library;
}

DeviceDescription describe(RtAudio &library, uint32_t index)
{
    const RtAudio::DeviceInfo info = library.getDeviceInfo(index);
    return {info.name, {info.inputChannels, info.outputChannels}, {info.isDefaultInput, info.isDefaultOutput}};
}

} // namespace

std::vector<DeviceDescription> listDevices()
{
    std::lock_guard lock{libraryMutex};
    const auto library = connect();
    std::vector<DeviceDescription> devices(library->getDeviceCount());
    for (uint32_t index = 0; index < devices.size(); ++index)
        devices[index] = describe(*library, index);
    return devices;
}

Stream::Stream(uint32_t deviceIndex, Callback callback, void *context) : _callback{callback}, _context{context}
{
    std::lock_guard lock{libraryMutex};
    _library = connect();
    _device = describe(*_library, deviceIndex);
    if (channelCount(Input) == 0 && channelCount(Output) == 0)
        throw RtAudioError{"There is no such device, or it has no channels"};
    if (_library->getCurrentApi() == RtAudio::LINUX_PULSE)
        for (unsigned int &count : _device.channelCounts)
            count = std::min(count, pulseChannelLimit);

    RtAudio::StreamParameters input{deviceIndex, channelCount(Input)}, output{deviceIndex, channelCount(Output)};
    RtAudio::StreamOptions options{.flags = RTAUDIO_NONINTERLEAVED};
    auto frameCount = static_cast<unsigned int>(QozAudioSamples_bufferSize);
    _library->openStream(output.nChannels ? &output : nullptr, input.nChannels ? &input : nullptr, RTAUDIO_FLOAT64,
                         static_cast<unsigned int>(QozAudioSamples_sampleRate), &frameCount, serve, this, &options,
                         noteError);
    _sampleRate = _library->getStreamSampleRate();
}

Stream::~Stream() = default;

void Stream::start()
{
    _isStarted = true;
    throwingErrors([&] { _library->startStream(); });
}

void Stream::close()
{
    try {
        if (!_isLost && _library->isStreamRunning())
            throwingErrors([&] { _library->stopStream(); });
    } catch (const std::exception &error) {
        QOZ_LOG("Failed to close the audio device (%s) :: %s.\n", deviceName(), error.what());
    }
    _library.reset();
}

int Stream::serve(void *output, void *input, unsigned int frameCount, double streamTime, unsigned int status,
                  void *stream)
{
    Stream &self = *static_cast<Stream *>(stream);
    // The library's thread runs from the opening on, and takes no lock that would show it what was set up since.
    if (!self._isStarted)
        return 0;

    // An overflow is reported as an error too, but the stream recovers from it.
    const auto error = std::exchange(reportedError, std::nullopt);
    if (!error || status) {
        self._failuresInARow = 0;
        return self._callback(output, input, frameCount, streamTime, status, self._context);
    }
    if (++self._failuresInARow < failureLimit)
        return 0;

    // The library would go on trying, as fast as it can.
    if (!self._isLost.exchange(true))
        QOZ_LOG("Lost the audio device (%s) :: %s", self.deviceName(), error->c_str());
    return abortStream;
}

} // namespace qoz::audio

/// A server without a sink, or without a source, gives null as the default one's name, and that crashes the audio
/// library. So the program puts this in front of libpulse's function of the same name, to pass on an empty name.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
pa_operation *pa_context_get_server_info(pa_context *context, pa_server_info_cb_t callback, void *userData)
{
    using Caller = std::pair<pa_server_info_cb_t, void *>;
    const auto relay = [](pa_context *context, const pa_server_info *info, void *data) {
        const std::unique_ptr<Caller> caller{static_cast<Caller *>(data)};
        pa_server_info named = info ? *info : pa_server_info{};
        named.default_sink_name = qoz::orElse(named.default_sink_name);
        named.default_source_name = qoz::orElse(named.default_source_name);
        if (caller->first)
            caller->first(context, info ? &named : nullptr, caller->second);
    };
    const auto original = reinterpret_cast<decltype(&pa_context_get_server_info)>(dlsym(RTLD_NEXT, __func__));
    return original(context, relay, new Caller{callback, userData});
}
