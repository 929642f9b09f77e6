// Sound for the virtual desktop's microphone.
#pragma once

#include "runner/Process.h"

#include <cmath>
#include <csignal>
#include <thread>

namespace qoz::test {

/// While it lives, both channels carry a sine of 937.5 Hz and amplitude 0.05. Ten periods fill a buffer exactly, so
/// the analysis is the same whichever buffers a frame happens to catch.
class Tone {
public:
    ~Tone() { _player.signal(SIGKILL); }

private:
    void play() const
    {
        float frames[512][2];
        for (size_t i = 0; i < std::size(frames); ++i)
            frames[i][0] = frames[i][1] = static_cast<float>(0.05 * std::sin(2 * M_PI * 937.5 * i / 48000));
        while (_player.write(frames, sizeof frames)) {
        }
    }

    Process _player{{"pacat", "--raw", "--format=float32le", "--rate=48000", "--channels=2", "--device=feed",
                     "--latency-msec=200"}};
    std::jthread _feeder{[this] { play(); }};
};

} // namespace qoz::test
