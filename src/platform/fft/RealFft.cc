#include "platform/fft/RealFft.h"

#include <fftw3.h>

#include <mutex>

namespace qoz::platform {

RealFft::RealFft(size_t size)
    : _size{size},
      _input{fftwf_alloc_real(size)},
      _output{reinterpret_cast<std::complex<float> *>(fftwf_alloc_complex(size / 2 + 1))}
{
    if (!_input || !_output)
        throw std::bad_alloc{};
    static std::once_flag once;
    std::call_once(once, fftwf_make_planner_thread_safe);
    // A measured plan would delay the start to save microseconds, and round differently from run to run.
    _plan.reset(fftwf_plan_dft_r2c_1d(static_cast<int>(size), _input.get(),
                                      reinterpret_cast<fftwf_complex *>(_output.get()), FFTW_ESTIMATE));
}

std::span<const std::complex<float>> RealFft::transform()
{
    fftwf_execute(_plan.get());
    return {_output.get(), _size / 2 + 1};
}

void RealFft::Release::operator()(void *buffer) const
{
    fftwf_free(buffer);
}

void RealFft::Release::operator()(fftwf_plan_s *plan) const
{
    fftwf_destroy_plan(plan);
}

} // namespace qoz::platform
