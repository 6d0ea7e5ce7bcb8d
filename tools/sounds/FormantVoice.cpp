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
    if (phase < kOpenPhase) {
        return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / kOpenPhase));
    }
    if (phase < kOpenPhase + kClosingPhase) {
        return std::cos(0.5 * std::numbers::pi * (phase - kOpenPhase) / kClosingPhase);
    }
    return 0.0;
}

Clip FormantVoice::render(const Syllable& s) {
    const double total = s.aspiration + s.seconds;
    Clip clip = Clip::ofSeconds(total);
    std::array<Filter, 4> voiced{Filter(Filter::Mode::BandPass, 500.0), Filter(Filter::Mode::BandPass, 1500.0),
                                 Filter(Filter::Mode::BandPass, 2500.0), Filter(Filter::Mode::BandPass, 3500.0)};
    Filter top(Filter::Mode::LowPass, kBrightnessHz, 0.7);
    const Formants from = vowel(s.vowelStart);
    const Formants to = vowel(s.vowelEnd);
    double phase = 0.0;
    double previousFlow = 0.0;
    double wander = 0.0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tv = t - s.aspiration;                  // time since the voice started
        const double u = std::clamp(tv / s.seconds, 0.0, 1.0);
        const double glide = std::pow(u, s.pitchCurve);
        wander = 0.999 * wander + 0.001 * rng_.bipolar() * 40.0;
        double hz = s.pitchStart * std::pow(s.pitchEnd / s.pitchStart, glide) * (1.0 + kJitter * wander);
        hz *= std::pow(2.0, s.vibratoDepth * std::sin(2.0 * std::numbers::pi * s.vibratoRate * t) / 12.0);
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        const double flow = glottalFlow(phase);
        const double pulse = (flow - previousFlow) * kSampleRate / (hz * 4.0); // flow derivative
        previousFlow = flow;

        double voicing = tv < 0.0 ? 0.0 : std::min(1.0, tv / kOnsetSeconds);
        if (s.growl > 0.0) {
            voicing *= 1.0 - s.growl * 0.5 * (1.0 + std::sin(2.0 * std::numbers::pi * kGrowlHz * t));
        }
        const double breathLevel = tv < 0.0 ? 0.6 * std::min(1.0, t / 0.01) : s.breath * (0.4 + flow);
        const double excitation = voicing * pulse + breathLevel * rng_.bipolar() * 0.5;

        const double mix = smooth(std::min(1.0, u * 1.25));
        double out = 0.0;
        for (std::size_t k = 0; k < voiced.size(); ++k) {
            const double f = (from.f[k] + (to.f[k] - from.f[k]) * mix) * tractScale_;
            voiced[k].set(f, f / (kBandwidth[k] * tractScale_));
            out += kFormantGain[k] * voiced[k].process(static_cast<float>(excitation));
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
