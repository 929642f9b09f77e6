// The way of frames from the drawing path to a movie: their times, and the bounded queue in front of the encoder.
#pragma once

#include "platform/core/SerialQueue.h"
#include "platform/movie/MovieWriter.h"

#include <mutex>
#include <vector>

namespace qoz {

/// Used by one thread at a time; the encoding happens in the background.
class MovieFeed {
public:
    static constexpr int ticksPerSecond = 60;

    /// `writer` has been started.
    MovieFeed(std::unique_ptr<platform::MovieWriter> writer, size_t bytesPerFrame);
    ~MovieFeed();

    /// Adds the frame drawn at `time` (in seconds, from any zero), whose pixels `fill` supplies; or drops it without
    /// calling `fill`. Never waits for the encoder.
    void append(double time, const std::function<void(uint8_t *pixels)> &fill);

    /// Encodes what is queued and completes the file. Gives the first failure since the start. Called once.
    platform::MovieWriter::Failure finish();

private:
    uint8_t *takeBuffer();
    void encode(uint8_t *pixels, int64_t tick);

    const size_t _bytesPerFrame;
    std::optional<double> _startTime;
    int64_t _priorTick = -1;

    std::mutex _bufferMutex;
    std::vector<std::unique_ptr<uint8_t[]>> _buffers;
    std::vector<uint8_t *> _freeBuffers;

    platform::SerialQueue _encoding{"qoz.window.recorder.encode"}; ///< Guards the two below.
    const std::unique_ptr<platform::MovieWriter> _writer;
    platform::MovieWriter::Failure _failure;
};

} // namespace qoz
