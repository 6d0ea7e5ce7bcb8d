/*
 * Synthesizes syllables by driving four parallel band-pass filters with a pulse train plus noise.
 * For each sample, the pitch advances a phase, the phase gives a flow value, and the change in
 * flow excites the formants, whose sum is low-passed and faded. Phase and filters start afresh per
 * syllable, but the random generator and pitch wander carry on, so the order of syllables affects
 * the result.
 */
#include "FormantVoice.h"

#include "Filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {
constexpr double kOpenPhase = 0.45;        // fraction of the glottal cycle opening
constexpr double kClosingPhase = 0.18;     // fraction closing
constexpr std::array<double, 4> kFormantGain{1.0, 0.55, 0.3, 0.12};
constexpr std::array<double, 4> kBandwidth{90.0, 120.0, 170.0, 250.0}; // Hz, before scaling
constexpr double kGrowlHz = 32.0;          // flutter rate of a growl
constexpr double kJitter = 0.004;          // relative pitch wander
constexpr double kOnsetSeconds = 0.025;
constexpr double kReleaseSeconds = 0.06;
constexpr double kBrightnessHz = 9000.0;   // gentle top cut
constexpr double kWanderKeep = 0.999;      // per sample, memory of the pitch wander
constexpr double kWanderStep = 40.0;
constexpr double kPulseScale = 4.0;        // keeps the flow derivative near unit level
constexpr double kAspirationLevel = 0.6;
constexpr double kVowelGlideSpeed = 1.25;  // the vowel arrives before the syllable ends

double smooth(double x) { return x * x * (3.0 - 2.0 * x); }
} // namespace

FormantVoice::FormantVoice(double tractScale, std::uint64_t seed) : tractScale_(tractScale), rng_(seed) {}

FormantVoice::Formants FormantVoice::vowel(char name) {
    switch (name) {
    case 'a': return {{800.0, 1250.0, 2600.0, 3500.0}};
    case 'e': return {{480.0, 1950.0, 2650.0, 3500.0}};
    case 'i': return {{310.0, 2300.0, 3000.0, 3700.0}};
    case 'o': return {{500.0, 880.0, 2500.0, 3400.0}};
    case 'u': return {{330.0, 760.0, 2350.0, 3300.0}};
    default: return {{600.0, 1400.0, 2600.0, 3500.0}};
    }
}

// Rosenberg pulse: a smooth rise while the folds open, a faster fall as they close.
double FormantVoice::glottalFlow(double phase) {
    // The pieces meet without a jump: flow climbs from 0 to 1 at phase 0.45, drops back to 0 at
    // 0.63, and stays there until the cycle wraps.
    if (phase < kOpenPhase) {
        return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / kOpenPhase));
    }
    if (phase < kOpenPhase + kClosingPhase) {
        return std::cos(0.5 * std::numbers::pi * (phase - kOpenPhase) / kClosingPhase);
    }
    return 0.0;
}

double FormantVoice::pitch(const Syllable& s, double voiceSeconds, double t) {
    const double u = std::clamp(voiceSeconds / s.seconds, 0.0, 1.0);
    // Low-passed noise: each step keeps 99.9% of the drift, so it typically strays by about 0.5,
    // which kJitter turns into roughly 0.2% of the pitch.
    wander_ = kWanderKeep * wander_ + (1.0 - kWanderKeep) * kWanderStep * rng_.bipolar();
    // Glides by ratio rather than by hertz: 400 to 800 Hz passes 566 Hz halfway, or 476 Hz with a
    // curve of 2. Both pitches must be positive.
    const double hz = s.pitchStart * std::pow(s.pitchEnd / s.pitchStart, std::pow(u, s.pitchCurve));
    const double vibrato = s.vibratoDepth * std::sin(2.0 * std::numbers::pi * s.vibratoRate * t);
    return hz * (1.0 + kJitter * wander_) * std::pow(2.0, vibrato / 12.0);
}

Clip FormantVoice::render(const Syllable& s) {
    const double total = s.aspiration + s.seconds;
    Clip clip = Clip::ofSeconds(total);
    std::array<Filter, 4> tract{Filter(Filter::Mode::BandPass, 500.0), Filter(Filter::Mode::BandPass, 1500.0),
                                Filter(Filter::Mode::BandPass, 2500.0), Filter(Filter::Mode::BandPass, 3500.0)};
    Filter top(Filter::Mode::LowPass, kBrightnessHz, 0.7);
    const Formants from = vowel(s.vowelStart);
    const Formants to = vowel(s.vowelEnd);
    double phase = 0.0;
    double previousFlow = 0.0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tv = t - s.aspiration; // time since the voice started
        const double hz = pitch(s, tv, t);
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        const double flow = glottalFlow(phase);
        // Dividing by hz cancels the steeper slopes of higher notes, keeping the level independent
        // of pitch; the closing fall peaks near -2.2, against 0.9 for the rise.
        const double pulse = (flow - previousFlow) * kSampleRate / (hz * kPulseScale); // flow derivative
        previousFlow = flow;

        double voicing = tv < 0.0 ? 0.0 : std::min(1.0, tv / kOnsetSeconds);
        if (s.growl > 0.0) {
            // At growl 1 the voicing dips to zero 32 times a second; at 0.5 it dips to half.
            voicing *= 1.0 - s.growl * 0.5 * (1.0 + std::sin(2.0 * std::numbers::pi * kGrowlHz * t));
        }
        const double breath = tv < 0.0 ? kAspirationLevel * std::min(1.0, t / kOnsetSeconds) : s.breath * (0.4 + flow);
        const auto excitation = static_cast<float>(voicing * pulse + breath * rng_.bipolar() * 0.5);

        // Reaches the end vowel at 80% of the voiced time (1 / 1.25) and holds it.
        const double shape = smooth(std::min(1.0, std::max(0.0, tv) / s.seconds * kVowelGlideSpeed));
        double out = 0.0;
        for (std::size_t k = 0; k < tract.size(); ++k) {
            const double f = (from.f[k] + (to.f[k] - from.f[k]) * shape) * tractScale_;
            // The tract scale cancels out of Q, so scaling moves the resonances without making
            // them sharper: 800 Hz over 90 Hz stays near 8.9.
            tract[k].set(f, f / (kBandwidth[k] * tractScale_));
            out += kFormantGain[k] * tract[k].process(excitation);
        }
        const double release = std::min(1.0, (total - t) / kReleaseSeconds);
        clip[i] = static_cast<float>(top.process(static_cast<float>(out)) * s.loudness * release);
    }
    return clip;
}

Clip FormantVoice::speak(const std::vector<Syllable>& syllables) {
    Clip out;
    for (const Syllable& s : syllables) {
        out.append(render(s));
        out.append(Clip(), s.gapAfter);
    }
    return out;
}

} // namespace roomie
