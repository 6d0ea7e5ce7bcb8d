/*
 * Runs a two-integrator filter one sample at a time and picks the low, band or high output by
 * mode. Cutoff and Q become coefficients here, while the integrator memories survive each change,
 * so a caller can retune between samples without resetting the sound.
 */
#include "Filter.h"

#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {
constexpr double kMinCutoff = 10.0;                  // Hz
constexpr double kMaxCutoffRatio = 0.45;             // of the sample rate
constexpr double kMinQ = 0.1;
} // namespace

Filter::Filter(Mode mode, double cutoffHz, double q) : mode_(mode), q_(q) { set(cutoffHz, q); }

void Filter::set(double cutoffHz, double q) {
    // Must come before setCutoff, which derives k_ from q_.
    q_ = std::max(kMinQ, q);
    setCutoff(cutoffHz);
}

void Filter::setCutoff(double cutoffHz) {
    // The tangent below runs to infinity at half the sample rate, hence the upper bound.
    const double fc = std::clamp(cutoffHz, kMinCutoff, kMaxCutoffRatio * kSampleRate);
    g_ = std::tan(std::numbers::pi * fc / kSampleRate);
    k_ = 1.0 / q_;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Filter::process(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
    case Mode::LowPass:
        return static_cast<float>(v2);
    case Mode::BandPass:
        return static_cast<float>(k_ * v1); // unity gain at the centre
    case Mode::HighPass:
        return static_cast<float>(input - k_ * v1 - v2);
    }
    return 0.0f;
}

} // namespace roomie
