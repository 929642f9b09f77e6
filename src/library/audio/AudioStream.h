// The audio library's devices and streams, with its faults contained. Failures are thrown as `std::exception`.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RtAudio;

namespace qoz::audio {

enum Direction { Input, Output };

struct DeviceDescription {
    std::string name;
    unsigned int channelCounts[2]; ///< By direction.
    bool isDefault[2];
};

/// In the order of their indices.
std::vector<DeviceDescription> listDevices();

/// A stream over all the channels of a device (with PulseAudio, at most six), in the format of live audio.
class Stream {
public:
    using Callback = int (*)(void *output, void *input, unsigned int frameCount, double streamTime, unsigned int status,
                             void *context);

    /// Opens the stream without starting it.
    Stream(uint32_t deviceIndex, Callback callback, void *context);
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;
    ~Stream();

    void start();

    /// Logs its failures. Once it returns, the callback is not running and is not called again.
    void close();

    const char *deviceName() const { return _device.name.c_str(); }
    unsigned int channelCount(Direction direction) const { return _device.channelCounts[direction]; }
    double sampleRate() const { return _sampleRate; }

    /// Whether the stream has ended because its device or sound server went away.
    bool isLost() const { return _isLost; }

private:
    static int serve(void *output, void *input, unsigned int frameCount, double streamTime, unsigned int status,
                     void *stream);

    Callback _callback;
    void *_context;
    DeviceDescription _device;
    double _sampleRate;
    int _failuresInARow = 0;
    std::atomic<bool> _isStarted = false, _isLost = false;
    std::unique_ptr<RtAudio> _library;
};

} // namespace qoz::audio
