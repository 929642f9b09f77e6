// The Fourier transform of real signals, in single precision.
#pragma once

#include <complex>
#include <memory>
#include <span>

struct fftwf_plan_s;

namespace qoz::platform {

/// A transform of one size, with its buffers. Any thread may use it, one at a time.
class RealFft {
public:
    explicit RealFft(size_t size);

    /// Where to put the signal.
    std::span<float> input() { return {_input.get(), _size}; }

    /// The discrete Fourier transform of the input, unscaled, from bin 0 to bin `size / 2`. Valid until the next call.
    std::span<const std::complex<float>> transform();

private:
    struct Release {
        void operator()(void *buffer) const;
        void operator()(fftwf_plan_s *plan) const;
    };

    size_t _size;
    std::unique_ptr<float, Release> _input;
    std::unique_ptr<std::complex<float>, Release> _output;
    std::unique_ptr<fftwf_plan_s, Release> _plan;
};

} // namespace qoz::platform
