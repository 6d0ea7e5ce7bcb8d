/*
 * Turns small parameter structs into mono clips, computing oscillators, noise and envelopes sample
 * by sample from the time since the start. Pitch and cutoff move along exponential curves, so
 * equal times cover equal musical intervals when the glide is linear. The noise and struck sounds
 * draw from the caller's Rng, so the order of calls decides the result for a given seed. Callers
 * layer the raw clips first and call finish last, since mixing afterwards would change the peak.
 */
#include "Synth.h"

#include "Instrument.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {
constexpr double kEdgeFadeIn = 0.0005;  // s
constexpr double kEdgeFadeOut = 0.006;  // s
constexpr double kModeStrikeSeconds = 0.003;
} // namespace

Clip Synth::sweep(const Sweep& s) {
    Clip c = Clip::ofSeconds(s.seconds);
    Oscillator osc(s.wave, 0.0, s.pulseWidth);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // With a time constant the pitch covers about 63% of the interval in the first glide
        // seconds and then creeps towards endHz without quite reaching it. Without one it moves at
        // an even rate.
        const double progress = s.glide > 0.0 ? 1.0 - std::exp(-t / s.glide) : t / s.seconds;
        // Interpolates by ratio, so both frequencies must be above zero.
        double hz = s.startHz * std::pow(s.endHz / s.startHz, progress);
        hz *= std::pow(2.0, s.vibratoDepth * std::sin(2.0 * std::numbers::pi * s.vibratoRate * t) / 12.0);
        // The floor of 0.1 ms avoids dividing by zero when the attack is 0. The first sample is
        // silent either way.
        const double attack = std::min(1.0, t / std::max(1e-4, s.attack));
        const double body = s.decay > 0.0 ? std::exp(-t / s.decay) : 1.0;
        c[i] = static_cast<float>(osc.next(hz) * attack * body);
    }
    return c;
}

Clip Synth::noise(const NoiseBurst& n, Rng& rng) {
    Clip c = Clip::ofSeconds(n.seconds);
    Filter filter(n.mode, n.startHz, n.q);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = t / n.seconds;
        filter.setCutoff(n.startHz * std::pow(n.endHz / n.startHz, u));
        double env = std::min(1.0, t / std::max(1e-4, n.attack));
        // A swell replaces the attack and ignores the decay. Both halves reach 1 at peakAt, so
        // they join without a step: with peakAt 0.75 and 0.22 s the top comes at 0.165 s.
        if (n.peakAt > 0.0) {
            env = u < n.peakAt ? std::sin(0.5 * std::numbers::pi * u / n.peakAt)
                               : std::cos(0.5 * std::numbers::pi * (u - n.peakAt) / (1.0 - n.peakAt));
            env *= env;
        } else if (n.decay > 0.0) {
            env *= std::exp(-t / n.decay);
        }
        c[i] = static_cast<float>(filter.process(static_cast<float>(rng.bipolar())) * env);
    }
    return c;
}

Clip Synth::struck(const std::vector<Resonance>& modes, double seconds, Rng& rng) {
    Clip c = Clip::ofSeconds(seconds);
    for (const Resonance& m : modes) {
        // A random start within the first quarter cycle varies the onset a little from one strike
        // to the next.
        const double phase = rng.uniform() * 0.25;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            c[i] += static_cast<float>(m.amplitude * std::exp(-t / m.decay) *
                                       std::sin(2.0 * std::numbers::pi * (m.hz * t + phase)));
        }
    }
    // The strike itself: a very short noise tick excites everything at once.
    const std::size_t strike = Clip::frames(kModeStrikeSeconds);
    // The tick fades linearly over 3 ms; the second condition covers clips shorter than that.
    for (std::size_t i = 0; i < strike && i < c.size(); ++i) {
        c[i] += static_cast<float>(0.4 * rng.bipolar() * (1.0 - static_cast<double>(i) / strike));
    }
    return c;
}

Clip Synth::phrase(const Patch& patch, const std::vector<double>& midis, double spacing, double gate) {
    const Instrument instrument(patch);
    Clip out;
    for (std::size_t i = 0; i < midis.size(); ++i) {
        const Clip note = instrument.render(midis[i], 1.0, gate);
        const auto at = static_cast<std::ptrdiff_t>(Clip::frames(spacing * static_cast<double>(i)));
        // Grows the clip before mixing, so a note's full tail fits even when it outlasts the
        // spacing. Overlapping notes ring together, and an empty list returns an empty clip.
        if (out.size() < static_cast<std::size_t>(at) + note.size()) {
            out.resize(static_cast<std::size_t>(at) + note.size());
        }
        out.mix(note, at);
    }
    return out;
}

void Synth::finish(Clip& clip, double peakDb) {
    clip.fadeIn(kEdgeFadeIn);
    clip.fadeOut(kEdgeFadeOut);
    // Normalizing comes last because the fades may lower the peak; scaling leaves the faded edges
    // intact.
    clip.normalizePeak(peakDb);
}

} // namespace roomie
