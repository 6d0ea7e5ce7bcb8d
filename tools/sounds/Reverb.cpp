/*
 * Adds a room tail one sample at a time: the input feeds six combs side by side, and their sum
 * passes through three all-passes in turn. The result holds no separate dry signal.
 */
#include "Reverb.h"

#include <array>

namespace roomie {

namespace {
// Mutually prime delay lengths in samples at 44.1 kHz.
constexpr std::array<std::size_t, 6> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<std::size_t, 3> kAllPassLengths{556, 441, 341};
constexpr float kAllPassGain = 0.5f;
constexpr float kFeedbackBase = 0.7f;
constexpr float kFeedbackRange = 0.28f;
constexpr float kInputGain = 0.06f;
} // namespace

// roomSize from 0 to 1 gives a feedback of 0.7 to 0.98; it must stay below 1 for the tail to die
// away.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(kFeedbackBase + kFeedbackRange * static_cast<float>(roomSize)),
      damping_(static_cast<float>(damping)) {
    for (std::size_t n : kCombLengths) {
        combs_.push_back({std::vector<float>(n, 0.0f)});
    }
    for (std::size_t n : kAllPassLengths) {
        allPasses_.push_back({std::vector<float>(n, 0.0f)});
    }
}

float Reverb::process(float input) {
    const float in = input * kInputGain;
    float out = 0.0f;
    for (Comb& c : combs_) {
        const float y = c.line[c.pos];
        // Smoothing inside the loop dulls the echo further on each pass.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (AllPass& a : allPasses_) {
        const float buffered = a.line[a.pos];
        // Must come before out is overwritten, since it stores the stage's input.
        a.line[a.pos] = out + buffered * kAllPassGain;
        a.pos = (a.pos + 1) % a.line.size();
        out = buffered - out;
    }
    return out;
}

} // namespace roomie
