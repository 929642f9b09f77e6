// Writing a QuickTime movie with H.264 video.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qoz::platform {

/// Used by one thread at a time, in the order of its functions; only `append` repeats.
class MovieWriter {
public:
    /// What went wrong, if anything did.
    using Failure = std::optional<std::string>;

    /// Loads the encoder at first need. Null, with the reason in `failure`, if there is none.
    static std::unique_ptr<MovieWriter> make(Failure &failure);
    virtual ~MovieWriter() = default;

    virtual Failure addVideo(int width, int height, int ticksPerSecond) = 0;

    /// Creates `file`, which must not exist, for its owner alone.
    virtual Failure start(const std::filesystem::path &file) = 0;

    /// `pixels` are packed BGRA with the bottom row first, and `tick` is later than that of the frame before.
    virtual Failure append(const uint8_t *pixels, int64_t tick) = 0;

    virtual Failure finish() = 0;
};

} // namespace qoz::platform

/// What the encoder's library exports.
extern "C" qoz::platform::MovieWriter *QozMovieEncoder_makeWriter();
