/*
 * Produces one sample per call of next and then advances the phase, so the frequency may change
 * between samples without a break in the wave.
 */
#include "Oscillator.h"

#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {
constexpr double kMinPulseWidth = 0.05;
constexpr double kMaxPulseWidth = 0.95;
} // namespace

Oscillator::Oscillator(Wave wave, double phase, double pulseWidth)
    : wave_(wave), phase_(phase - std::floor(phase)),
      pulseWidth_(std::clamp(pulseWidth, kMinPulseWidth, kMaxPulseWidth)) {}

// Correction for an upward jump at phase 0: it runs from 0 to 1 just before the wrap and from -1
// to 0 just after. With dt at 0 neither branch is taken, so nothing divides by zero.
double Oscillator::polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float Oscillator::next(double frequencyHz) {
    const double dt = std::min(0.5, std::fabs(frequencyHz) / kSampleRate);
    const double t = phase_;
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = std::sin(2.0 * std::numbers::pi * t);
        break;
    case Wave::Triangle:
        out = 1.0 - 4.0 * std::fabs(t - 0.5);
        break;
    case Wave::Saw:
        out = 2.0 * t - 1.0 - polyBlep(t, dt);
        break;
    case Wave::Square:
    case Wave::Pulse: {
        const double w = wave_ == Wave::Square ? 0.5 : pulseWidth_;
        out = t < w ? 1.0 : -1.0;
        out += polyBlep(t, dt);
        // Shifts the falling edge at w to phase 0, where polyBlep expects a jump.
        double shifted = t + 1.0 - w;
        shifted -= std::floor(shifted);
        out -= polyBlep(shifted, dt);
        // With w at 0.3 the mean is -0.4, so the levels become 1.4 and -0.6.
        out -= 2.0 * w - 1.0; // keep narrow pulses centred on zero
        break;
    }
    }
    phase_ += frequencyHz / kSampleRate;
    phase_ -= std::floor(phase_);
    return static_cast<float>(out);
}

} // namespace roomie
