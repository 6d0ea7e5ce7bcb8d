/*
 * Turns a block of samples into frequency magnitudes: Analyze weights the block with the chosen
 * window, runs the real FFT and scales the size of each bin. The FFT plan and work buffers are
 * made once in the constructor for a fixed size and reused by each call. ForBins shares one
 * analyser per size, so its callers also share those buffers.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <kiss_fftr.h>

namespace roomie {
namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

struct SpectrumAnalyzer::State {
    kiss_fftr_cfg fft = nullptr;
    std::vector<float> windowed;
    std::vector<kiss_fft_cpx> spectrum;  // bins + 1 values, DC to Nyquist
};

SpectrumAnalyzer::SpectrumAnalyzer(int bins) : bins_(bins), state_(std::make_unique<State>()) {
    // Thrown before the plan is allocated, because the destructor does not run for a constructor
    // that throws.
    if (!ValidBinCount(bins)) throw std::invalid_argument("spectrum size must be a power of two from 64 to 8192");
    state_->fft = kiss_fftr_alloc(2 * bins, 0, nullptr, nullptr);
    state_->windowed.resize(static_cast<std::size_t>(2 * bins));
    state_->spectrum.resize(static_cast<std::size_t>(bins + 1));
}

SpectrumAnalyzer::~SpectrumAnalyzer() { kiss_fftr_free(state_->fft); }

bool SpectrumAnalyzer::ValidBinCount(int bins) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    return bins >= kMinBins && bins <= kMaxBins && (bins & (bins - 1)) == 0;
}

SpectrumAnalyzer& SpectrumAnalyzer::ForBins(int bins) {
    static std::map<int, std::unique_ptr<SpectrumAnalyzer>> cache;
    auto& slot = cache[bins];
    if (!slot) slot = std::make_unique<SpectrumAnalyzer>(bins);
    return *slot;
}

float SpectrumAnalyzer::weight(FFTWindow window, int n) const {
    const double m = 2.0 * bins_ - 1.0;  // last index of the block
    const double x = kTwoPi * n / m;
    switch (window) {
        case FFTWindow::Rectangular: return 1.0f;
        // Rises from 0 at the first sample to its peak in the middle and falls to 0 at the last.
        case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs(2.0 * n / m - 1.0));
        case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(x));
        case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(x));
        case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                      0.01168 * std::cos(3 * x));
    }
    return 1.0f;
}

void SpectrumAnalyzer::Analyze(std::span<const float> block, FFTWindow window, std::span<float> out) {
    std::vector<float>& windowed = state_->windowed;
    // The plan always reads 2 x bins values, so a short block is filled up with zeros and samples
    // beyond that length are ignored.
    for (std::size_t n = 0; n < windowed.size(); ++n)
        windowed[n] = (n < block.size() ? block[n] : 0.0f) *
                      (window == FFTWindow::Rectangular ? 1.0f : weight(window, static_cast<int>(n)));
    const kiss_fft_cpx* freq = state_->spectrum.data();
    kiss_fftr(state_->fft, windowed.data(), state_->spectrum.data());
    const float scale = 1.0f / static_cast<float>(bins_);
    // The FFT yields bins + 1 values; the last one, at Nyquist, is left out.
    const std::size_t count = std::min(out.size(), static_cast<std::size_t>(bins_));
    for (std::size_t k = 0; k < count; ++k) out[k] = std::sqrt(freq[k].r * freq[k].r + freq[k].i * freq[k].i) * scale;
}

}  // namespace roomie
