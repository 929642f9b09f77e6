#include "library/audio/QozDsp.h"

#include "base/QozLog.h"
#include "platform/fft/RealFft.h"

#include <bit>
#include <numbers>

using namespace qoz;

QOZ_MODULE_DETAILS(QozDsp, R"({
    "title" : "QozDsp", "dependencies" : [ "QozAudioSamples", "QozList_QozReal", "Accelerate.framework" ] })");

namespace {

constexpr uint32_t smallestFrame = 8, largestFrame = 1 << 20;

/// A periodic window, a - b cos θ + c cos 2θ.
std::vector<float> cosineWindow(size_t size, double a, double b, double c)
{
    std::vector<float> window(size);
    for (size_t i = 0; i < size; ++i) {
        const double theta = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size);
        window[i] = static_cast<float>(a - b * std::cos(theta) + c * std::cos(2 * theta));
    }
    return window;
}

/// The factor of each sample. It includes the scale of the spectrum, which as a power of two costs no precision:
/// twice the Fourier transform, and without a window divided by the size.
std::vector<float> sampleWeights(size_t size, QozDspWindowing windowing)
{
    switch (windowing) {
    case QozDspWindowing_Hamming:
        return cosineWindow(size, 2 * 0.54, 2 * 0.46, 0);
    case QozDspWindowing_Hann:
        return cosineWindow(size, 2 * 0.5, 2 * 0.5, 0);
    case QozDspWindowing_Blackman:
        return cosineWindow(size, 2 * 0.42, 2 * 0.5, 2 * 0.08);
    default:
        return std::vector<float>(size, 2 / static_cast<float>(size));
    }
}

/// The bins from `first` to `last`, whose mean is raised by `gain` to make up for there being less energy higher up.
struct Band {
    uint32_t first, last;
    float gain;
};

/// Bin 0, the constant part of the signal, is in no band. Neighbouring bands of several bins share one.
std::vector<Band> bandsOf(uint32_t frameSize, QozAudioBinAverageType averaging)
{
    const uint32_t top = frameSize / 2 - 1;
    std::vector<Band> bands;
    switch (averaging) {
    case QozAudioBinAverageType_None:
        for (uint32_t bin = 1; bin <= top; ++bin)
            bands.push_back({bin, bin, 2 * std::sqrt(static_cast<float>(bin)) + 1});
        break;
    case QozAudioBinAverageType_Quadratic:
        for (uint32_t band = 0, first = 1; first <= top; first += band++)
            bands.push_back({first, std::min(first + band, top), static_cast<float>(2 * band + 1)});
        break;
    case QozAudioBinAverageType_Logarithmic:
        for (uint32_t band = 0, octave = 1; octave < frameSize; ++band, octave *= 2)
            bands.push_back({octave / 2 + 1, std::min(octave + 1, top), std::pow(static_cast<float>(band), 1.5f) + 1});
        break;
    }
    return bands;
}

} // namespace

struct QozDspObject {
public:
    QozDspObject(uint32_t frameSize, QozDspWindowing windowing)
        : _fft{frameSize}, _weights{sampleWeights(frameSize, windowing)}, _bands{bandsOf(frameSize, _averaging)}
    {}

    uint32_t frameSize() const { return static_cast<uint32_t>(_weights.size()); }

    /// `amplitudes` has room for half a frame. Returns how many it was given.
    uint32_t analyze(const QozReal *samples, QozAudioBinAverageType averaging, QozReal *amplitudes)
    {
        if (std::exchange(_averaging, averaging) != averaging)
            _bands = bandsOf(frameSize(), averaging);

        std::transform(_weights.begin(), _weights.end(), samples, _fft.input().begin(),
                       [](float weight, QozReal sample) { return weight * static_cast<float>(sample); });
        const auto spectrum = _fft.transform();
        std::ranges::transform(_bands, amplitudes, [&](Band band) {
            float sum = 0;
            for (const std::complex<float> bin : spectrum.subspan(band.first, band.last - band.first + 1))
                sum += std::sqrt(bin.real() * bin.real() + bin.imag() * bin.imag());
            return sum / static_cast<float>(band.last - band.first + 1) * band.gain;
        });
        return static_cast<uint32_t>(_bands.size());
    }

private:
    platform::RealFft _fft;
    std::vector<float> _weights;
    QozAudioBinAverageType _averaging = QozAudioBinAverageType_None;
    std::vector<Band> _bands;
};

QozDsp QozDsp_make(uint32_t frameSize, QozDspWindowing windowing)
{
    if (!std::has_single_bit(frameSize) || frameSize < smallestFrame || frameSize > largestFrame) {
        QOZ_LOG("Error: Can't analyze frames of %u samples.", frameSize);
        return nullptr;
    }
    return registered(new QozDspObject{frameSize, windowing}, "fft", QozDsp_free);
}

QozReal *QozDsp_frequenciesForSamples(QozDsp dsp, const QozReal *samples, uint32_t sampleCount,
                                      QozAudioBinAverageType averaging, uint32_t *amplitudeCount)
{
    if (!dsp)
        return nullptr;
    if (sampleCount != dsp->frameSize()) {
        QOZ_LOG("Error: Can't analyze %u samples as a frame of %u.", sampleCount, dsp->frameSize());
        *amplitudeCount = 0;
        return nullptr;
    }
    auto *amplitudes = static_cast<QozReal *>(std::malloc(sampleCount / 2 * sizeof(QozReal)));
    *amplitudeCount = amplitudes ? dsp->analyze(samples, averaging, amplitudes) : 0;
    return amplitudes;
}

void QozDsp_free(void *dsp)
{
    delete static_cast<QozDsp>(dsp);
}
