/*
 * Checks the spectrum that QozDsp computes against numbers worked out by hand or by a plain
 * Fourier sum. Frames go through analyze, which turns the returned block and its count into a
 * vector. The zero-frequency bin is left out, so index 0 holds bin 1. The expected amplitudes
 * include a gain that grows with the bin or band number.
 */
#include "harness/Harness.h"
#include "library/audio/QozDsp.h"

#include <complex>
#include <numbers>
#include <numeric>
#include <random>

using namespace qoz;
using std::numbers::pi;

namespace {

using Dsp = test::LeakChecked;
using Reals = std::vector<double>;

Reals analyze(QozDsp dsp, const Reals &frame, QozAudioBinAverageType averaging)
{
    // Starts at zero so that a call which leaves it untouched yields an empty vector.
    uint32_t count = 0;
    const std::unique_ptr<double, Free> amplitudes{
        QozDsp_frequenciesForSamples(dsp, frame.data(), frame.size(), averaging, &count)};
    return {amplitudes.get(), amplitudes.get() + count};
}

} // namespace

TEST_F(Dsp, ASineShowsItsWindow)
{
    Reals frame(2048);
    // Forty whole periods fit the frame, so without a window nothing leaks into neighbouring bins.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = std::sin(2 * pi * 40 * i / 2048);
    // The magnitudes of the sine's bin and of the next three.
    const std::pair<QozDspWindowing, Reals> cases[] = {
        {QozDspWindowing_None, {1, 0, 0, 0}},
        {QozDspWindowing{9}, {1, 0, 0, 0}},
        {QozDspWindowing_Hamming, {1105.92, 471.04, 0, 0}},
        {QozDspWindowing_Hann, {1024, 512, 0, 0}},
        {QozDspWindowing_Blackman, {860.16, 512, 81.92, 0}},
    };
    // Without a window the unit sine gives 2 * 1024 / 2048 = 1. The windowed results are not
    // divided by the frame size: Hamming gives 2048 * 0.54 = 1105.92 in the sine's bin and 2048 *
    // 0.23 = 471.04 beside it.
    for (const auto &[windowing, magnitudes] : cases) {
        const Reals amplitudes = analyze(Retained{QozDsp_make(2048, windowing)}, frame, QozAudioBinAverageType_None);
        for (int bin = 40; bin < 44; ++bin)
            EXPECT_NEAR(amplitudes.at(bin - 1) / (2 * std::sqrt(bin) + 1), magnitudes[bin - 40], magnitudes[0] * 1e-6);
    }
}

TEST_F(Dsp, BandsAverageTheirBins)
{
    Reals frame(256), magnitudes(128);
    std::ranges::generate(frame, [random = std::mt19937{}]() mutable { return random() / 4e9; });
    for (size_t bin = 0; bin < magnitudes.size(); ++bin) {
        std::complex<double> sum;
        for (size_t i = 0; i < frame.size(); ++i)
            sum += frame[i] * std::polar(1., -2 * pi * bin * i / 256);
        magnitudes[bin] = 2 * std::abs(sum) / 256;
    }
    const auto bands = [&](std::vector<int> edges, double (*gain)(double)) {
        Reals amplitudes;
        // Both edges belong to a band, so neighbours share a bin: edges 4 and 7 average bins 4 to
        // 7, four values. The equal edges 1 and 1 give a band of one bin.
        for (size_t i = 0; i + 1 < edges.size(); ++i)
            amplitudes.push_back(std::reduce(magnitudes.begin() + edges[i], magnitudes.begin() + edges[i + 1] + 1)
                                 / (edges[i + 1] - edges[i] + 1) * gain(i));
        return testing::Pointwise(testing::DoubleNear(1e-5), amplitudes);
    };

    const Retained dsp{QozDsp_make(256, QozDspWindowing_None)};
    EXPECT_THAT(analyze(dsp, frame, QozAudioBinAverageType_Quadratic),
                bands({1, 1, 2, 4, 7, 11, 16, 22, 29, 37, 46, 56, 67, 79, 92, 106, 121, 127},
                      [](double i) { return 2 * i + 1; }));
    EXPECT_THAT(analyze(dsp, frame, QozAudioBinAverageType_Logarithmic),
                bands({1, 2, 3, 5, 9, 17, 33, 65, 127}, [](double i) { return std::pow(i, 1.5) + 1; }));
}

TEST_F(Dsp, CountsFollowTheFrameSize)
{
    uint32_t size = 8;
    for (size_t quadratic : {3, 5, 6, 9, 12, 17, 24, 33, 46, 65}) {
        const Retained dsp{QozDsp_make(size, QozDspWindowing_Blackman)};
        const auto count = [&](int type) { return analyze(dsp, Reals(size), QozAudioBinAverageType{type}).size(); };
        // A frame of 8 gives 8 / 2 - 1 = 3 single bins and log2(8) = 3 logarithmic bands; type 3
        // gives nothing.
        EXPECT_THAT((std::array{count(0), count(1), count(2), count(3)}),
                    testing::ElementsAre(size / 2 - 1, quadratic, std::countr_zero(size), 0))
            << size;
        size *= 2;
    }
}

TEST_F(Dsp, RefusesSizesThatDoNotFit)
{
    const std::string log = test::logOf([] {
        for (uint32_t size : {0u, 4u, 100u, 1u << 31})
            EXPECT_EQ(QozDsp_make(size, QozDspWindowing_None), nullptr);
        for (size_t count : {8, 512})
            EXPECT_EQ(analyze(Retained{QozDsp_make(16, QozDspWindowing_None)}, Reals(count), {}), Reals{});
        EXPECT_EQ(analyze(nullptr, Reals(8), {}), Reals{});
    });
    EXPECT_EQ(std::ranges::count(log, '\n'), 6);
}
