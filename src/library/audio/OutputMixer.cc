/*
 * Sums what several senders queue into one block of output, channel after channel. Each sender has
 * its own queue and, for each channel, the last sample it played, which is empty while the channel
 * is silent. A call of `mix` takes at most one list from each queue, and fades a sender out from
 * its last samples once its queue is empty. One mutex guards it all.
 */
#include "library/audio/OutputMixer.h"

namespace qoz::audio {
namespace {

constexpr size_t listsNeededToStart = 8;

// Rises from 0 but stops short of 1: over 4 frames it gives 0, 0.25, 0.5 and 0.75.
float ramp(size_t frame, size_t frameCount)
{
    return static_cast<float>(frame) / static_cast<float>(frameCount);
}

} // namespace

void OutputMixer::enqueue(const void *sender, QozList_QozAudioSamples channels)
{
    std::lock_guard lock{_mutex};
    Sender &state = _senders[sender];
    state.lastSamples.resize(_channelCount);
    state.queue.emplace_back(channels);
}

void OutputMixer::mix(QozReal *output, size_t frameCount)
{
    std::fill_n(output, _channelCount * frameCount, 0);
    std::lock_guard lock{_mutex};
    for (auto &[address, sender] : _senders)
        if (sender.queue.empty())
            sender.fadeOut(output, frameCount);
        else
            sender.play(output, frameCount);
}

bool OutputMixer::dropQueued()
{
    std::lock_guard lock{_mutex};
    // Senders with an empty queue stay and don't count as dropped.
    return std::erase_if(_senders, [](const auto &entry) { return !entry.second.queue.empty(); }) > 0;
}

void OutputMixer::Sender::play(QozReal *output, size_t frameCount)
{
    bool hasPlayed = false, isWaiting = false;
    // The output pointer moves on in the loop header, so that a skipped channel still leaves its
    // room.
    for (size_t channel = 0; channel < lastSamples.size(); ++channel, output += frameCount) {
        const auto samples = items(QozListGetValue_QozAudioSamples(queue.front(), channel + 1));
        const bool isPlaying = lastSamples[channel].has_value();
        if (samples.empty())
            continue;
        if (!isPlaying && queue.size() < listsNeededToStart) {
            isWaiting = true;
            continue;
        }
        for (size_t i = 0; i < std::min(samples.size(), frameCount); ++i)
            output[i] += isPlaying ? samples[i] : ramp(i, frameCount) * samples[i];
        lastSamples[channel] = samples.back();
        hasPlayed = true;
    }
    // Channels that are playing are not held up by one that has to wait: it joins them when it may.
    if (hasPlayed || !isWaiting)
        queue.pop_front();
}

void OutputMixer::Sender::fadeOut(QozReal *output, size_t frameCount)
{
    for (std::optional<QozReal> &last : lastSamples) {
        for (size_t i = 0; last && i < frameCount; ++i)
            output[i] += *last * (1 - ramp(i, frameCount));
        last.reset();
        output += frameCount;
    }
}

} // namespace qoz::audio
