#include "library/window/MovieFeed.h"

#include "base/QozLog.h"

namespace qoz {
namespace {

/// A quarter of a second.
constexpr size_t queueLimit = 15;

/// How many ticks a frame may be put off to keep it. On a faster display, keeping all would give slow motion.
constexpr int64_t delayLimit = 6;

} // namespace

MovieFeed::MovieFeed(std::unique_ptr<platform::MovieWriter> writer, size_t bytesPerFrame)
    : _bytesPerFrame{bytesPerFrame}, _writer{std::move(writer)}
{}

MovieFeed::~MovieFeed()
{
    _encoding.sync([] {});
}

void MovieFeed::append(double time, const std::function<void(uint8_t *)> &fill)
{
    if (!_startTime)
        _startTime = time;
    const auto dueTick = static_cast<int64_t>((time - *_startTime) * ticksPerSecond);
    const int64_t tick = std::max(dueTick, _priorTick + 1);
    if (tick - dueTick > delayLimit)
        return;

    uint8_t *pixels = takeBuffer();
    if (!pixels) {
        QOZ_LOG("Warning: AVFoundation video encoder isn't keeping up. Dropping this frame.");
        return;
    }
    fill(pixels);
    _priorTick = tick;
    _encoding.async([=, this] { encode(pixels, tick); });
}

platform::MovieWriter::Failure MovieFeed::finish()
{
    return _encoding.sync([&] {
        if (const platform::MovieWriter::Failure closing = _writer->finish(); !_failure)
            _failure = _priorTick < 0 ? "No frame was recorded" : closing;
        return _failure;
    });
}

/// Null while all are in the queue.
uint8_t *MovieFeed::takeBuffer()
{
    std::lock_guard lock{_bufferMutex};
    if (_freeBuffers.empty())
        return _buffers.size() < queueLimit ? _buffers.emplace_back(new uint8_t[_bytesPerFrame]).get() : nullptr;
    uint8_t *pixels = _freeBuffers.back();
    _freeBuffers.pop_back();
    return pixels;
}

void MovieFeed::encode(uint8_t *pixels, int64_t tick)
{
    // After one failure the file is spoilt, and more would only flood the log.
    if (!_failure && (_failure = _writer->append(pixels, tick)))
        QOZ_LOG("Error appending buffer: %s", _failure->c_str());
    std::lock_guard lock{_bufferMutex};
    _freeBuffers.push_back(pixels);
}

} // namespace qoz
