#pragma once
// Magnitude spectrum of a block of samples through a real FFT (KissFFT, float).
//
// Normalisation: the block holds 2 x bins samples; bin k covers the frequency
// k x sampleRate / (2 x bins) and reads |X[k]| / bins. So a sine of amplitude A that sits on the
// centre of bin k reads A there with the rectangular window (other windows scale the peak by their
// mean, e.g. 0.5 for Hanning); silence reads 0 everywhere. Main thread only.
#include <memory>
#include <span>

#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class SpectrumAnalyzer {
public:
    static constexpr int kMinBins = 64;
    static constexpr int kMaxBins = 8192;

    explicit SpectrumAnalyzer(int bins);
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    // A power of two from kMinBins to kMaxBins.
    static bool ValidBinCount(int bins);
    // One analyser per size, kept for the whole run so a frame's analysis allocates nothing.
    static SpectrumAnalyzer& ForBins(int bins);

    int bins() const { return bins_; }
    // `block` holds 2 x bins samples (oldest first); `out` receives bins magnitudes.
    void Analyze(std::span<const float> block, FFTWindow window, std::span<float> out);

private:
    float weight(FFTWindow window, int n) const;

    struct State;  // the FFT plan and its buffers, kept out of this header

    int bins_;
    std::unique_ptr<State> state_;
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::FFTWindow, Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris)
