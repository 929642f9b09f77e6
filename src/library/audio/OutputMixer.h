// Mixes the buffers that any number of senders queue for an audio device.
#pragma once

#include "type/QozAudioSamples.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace qoz::audio {

/// A sender starts once it has queued enough to ride out its own jitter, and stops when its queue runs dry. Both take
/// a fade of one buffer, so as not to click. Any thread may call the mixer.
class OutputMixer {
public:
    explicit OutputMixer(size_t channelCount) : _channelCount{channelCount} {}

    /// A list with fewer channels than the device plays its last one on the rest.
    void enqueue(const void *sender, QozList_QozAudioSamples channels);

    /// Fills `output` with the next `frameCount` samples of each channel in turn.
    void mix(QozReal *output, size_t frameCount);

    /// Whether there was anything to drop.
    bool dropQueued();

private:
    struct Sender {
        std::deque<Retained<QozList_QozAudioSamples>> queue;
        std::vector<std::optional<QozReal>> lastSamples; ///< For each channel, if it is playing.

        void play(QozReal *output, size_t frameCount);
        void fadeOut(QozReal *output, size_t frameCount);
    };

    size_t _channelCount;
    std::mutex _mutex;
    std::map<const void *, Sender> _senders;
};

} // namespace qoz::audio
