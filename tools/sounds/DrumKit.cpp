/*
 * Renders every drum piece into clips up front and hands them out by piece and variant. The
 * constructor walks through pieces and variants, sends each through render to the method for that
 * piece and then sets its peak level, so a later lookup does no synthesis. The pieces are built
 * sample by sample from sines, simple oscillators and noise, shaped by short envelopes. All random
 * draws come from one sequence, so changing how many draws one piece takes also changes the pieces
 * rendered after it.
 */
#include "DrumKit.h"

#include "Filter.h"
#include "Oscillator.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace roomie {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kKickSweepTau = 0.035;   // s
constexpr double kClickLength = 0.004;    // s
constexpr double kOpenHatDecay = 0.11;    // s
constexpr double kCrashDecay = 0.9;       // s
constexpr double kTomHighRatio = 1.5;
// Peak of each piece in dBFS, in Drum order: the balance of the kit before mixing.
constexpr std::array<double, static_cast<std::size_t>(Drum::Count)> kPieceLevelDb{
    0.0, -3.0, -5.0, -13.0, -15.0, -20.0, -9.0, -4.0, -5.0, -14.0};
// Inharmonic square partials of an analogue cymbal, as ratios of the hat pitch.
constexpr std::array<double, 6> kMetalRatios{1.0, 1.4471, 1.6170, 1.9265, 2.5028, 2.6637};
// The hat multiplies this by 1.7 and the crash by 1.3, which puts their lowest partials near 476
// Hz and 364 Hz.
constexpr double kMetalBaseHz = 280.0;

// Falls to about 37% after one tau and about 5% after three, which is how the lengths below are
// chosen.
double decay(double t, double tau) { return std::exp(-t / tau); }

// Tiny fade over the first samples so no hit starts with a step.
double onset(double t) { return std::min(1.0, t / 0.0008); }
} // namespace

DrumKit::DrumKit(const DrumTone& tone, std::uint64_t seed) : tone_(tone) {
    Rng rng(seed);
    for (std::size_t d = 0; d < hits_.size(); ++d) {
        for (int v = 0; v < kVariants; ++v) {
            Clip hit = render(static_cast<Drum>(d), rng);
            // Levels the variants of a piece, so their random differences change the tone but not
            // the peak: a closed hat at -13 dBFS peaks near 0.22.
            hit.normalizePeak(kPieceLevelDb[d]);
            hits_[d].push_back(std::move(hit));
        }
    }
}

const Clip& DrumKit::hit(Drum drum, int variant) const {
    const auto& set = hits_[static_cast<std::size_t>(drum)];
    // Variants wrap around, so a running hit counter can be passed in: with four takes, variant 5
    // gives take 1. The drum has to be a real piece, since Count lies past the end of the array.
    // The returned reference lives as long as the kit.
    return set[static_cast<std::size_t>(variant) % set.size()];
}

Clip DrumKit::render(Drum drum, Rng& rng) const {
    switch (drum) {
    case Drum::Kick: return kick(rng);
    case Drum::Snare: return snare(rng);
    case Drum::Clap: return clap(rng);
    case Drum::HatClosed: return hat(rng, tone_.hatDecay);
    case Drum::HatOpen: return hat(rng, kOpenHatDecay);
    case Drum::Shaker: return shaker(rng);
    case Drum::Rim: return rim(rng);
    case Drum::TomLow: return tom(rng, tone_.tomHz);
    case Drum::TomHigh: return tom(rng, tone_.tomHz * kTomHighRatio);
    case Drum::Crash: return crash(rng);
    // Not a piece; listed so the switch names every enumerator, and it ends in the empty clip
    // below.
    case Drum::Count: break;
    }
    return {};
}

Clip DrumKit::kick(Rng& rng) const {
    const double body = tone_.kickHz * rng.range(0.98, 1.02);
    // A third of kickDecay, so the body is down to about 5% when that time is over: 0.32 s gives a
    // tau near 0.107 s.
    const double decayTau = tone_.kickDecay * rng.range(0.95, 1.05) / 3.0;
    Clip c = Clip::ofSeconds(tone_.kickDecay * 1.6);
    Filter click(Filter::Mode::BandPass, 3500.0, 0.8);
    double phase = 0.0;
    const double drive = 1.0 + tone_.kickDrive * 3.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // With the default tone the pitch starts at 160 Hz, passes about 92 Hz after 35 ms and
        // settles towards 52 Hz.
        const double hz = body + (tone_.kickPunchHz - body) * decay(t, kKickSweepTau);
        // Phase is summed in cycles because the pitch changes with every sample; multiplying the
        // current pitch by the time would bend the sweep.
        phase += hz / kSampleRate;
        double s = std::sin(kTwoPi * phase) * decay(t, decayTau);
        // Dividing by tanh(drive) keeps a full-scale peak at 1 while lifting quieter parts: at
        // drive 2.5, 0.5 becomes about 0.86.
        s = std::tanh(s * drive) / std::tanh(drive);
        // After three time constants the click is down to 5%, so the noise stops there.
        if (t < kClickLength * 3) {
            s += tone_.kickClick * click.process(static_cast<float>(rng.bipolar())) * decay(t, kClickLength);
        }
        // Ramps the last 20 ms down to zero so the clip does not end with a step.
        const double tail = std::min(1.0, (c.seconds() - t) / 0.02);
        c[i] = static_cast<float>(s * tail * onset(t));
    }
    return c;
}

Clip DrumKit::snare(Rng& rng) const {
    Clip c = Clip::ofSeconds(tone_.snareDecay * 2.5);
    Filter wires(Filter::Mode::HighPass, 1800.0, 0.7);
    Filter body(Filter::Mode::BandPass, 5000.0, 0.6);
    const double hz = tone_.snareHz * rng.range(0.98, 1.02);
    double p1 = 0.0;
    double p2 = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Both shell tones start 1.4 times too high and drop within a few hundredths of a second:
        // 190 Hz starts at 266 Hz.
        const double bend = 1.0 + 0.4 * decay(t, 0.01);
        p1 += hz * bend / kSampleRate;
        p2 += hz * 1.72 * bend / kSampleRate;
        const double shell = (std::sin(kTwoPi * p1) + 0.5 * std::sin(kTwoPi * p2)) * decay(t, 0.05);
        const double n = body.process(wires.process(static_cast<float>(rng.bipolar())));
        const double noise = n * decay(t, tone_.snareDecay / 2.5) * 1.6;
        // A crossfade, so raising snareNoise also lowers the shell; the default 0.7 leaves 30%
        // shell.
        const double s = (1.0 - tone_.snareNoise) * shell + tone_.snareNoise * noise;
        c[i] = static_cast<float>(std::tanh(1.5 * s) * onset(t));
    }
    return c;
}

Clip DrumKit::clap(Rng& rng) const {
    Clip c = Clip::ofSeconds(0.35);
    Filter band(Filter::Mode::BandPass, 1300.0 * rng.range(0.95, 1.05), 1.4);
    constexpr std::array<double, 4> kBursts{0.0, 0.009, 0.019, 0.031}; // s
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double env = 0.0;
        // Only the first three bursts are handled here, each restarting the envelope at full level
        // and ending where the next begins.
        for (std::size_t b = 0; b + 1 < kBursts.size(); ++b) {
            if (t >= kBursts[b] && t < kBursts[b + 1]) {
                env = decay(t - kBursts[b], 0.004);
            }
        }
        // The last burst has no successor to cut it off and gets a much longer decay, which forms
        // the tail of the clap.
        if (t >= kBursts.back()) {
            env = decay(t - kBursts.back(), 0.07);
        }
        c[i] = static_cast<float>(band.process(static_cast<float>(rng.bipolar())) * env * 2.2 * onset(t));
    }
    return c;
}

Clip DrumKit::hat(Rng& rng, double decayTau) const {
    // Six time constants leave about 0.25% of the level, so no closing fade is needed: the default
    // closed hat lasts 0.27 s, the open one 0.66 s.
    Clip c = Clip::ofSeconds(decayTau * 6.0);
    std::vector<Oscillator> metal;
    for (std::size_t k = 0; k < kMetalRatios.size(); ++k) {
        metal.emplace_back(Wave::Square, rng.uniform());
    }
    Filter high(Filter::Mode::HighPass, tone_.hatHz * 0.9, 0.7);
    Filter band(Filter::Mode::BandPass, tone_.hatHz * 1.25, 0.9);
    const double base = kMetalBaseHz * rng.range(0.99, 1.01);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double s = 0.0;
        for (std::size_t k = 0; k < metal.size(); ++k) {
            s += metal[k].next(base * kMetalRatios[k] * 1.7);
        }
        // The 6 is the number of entries in kMetalRatios, here and in crash; a table of another
        // length needs both changed to keep the balance of metal against noise.
        s = s / 6.0 * 0.6 + 0.4 * rng.bipolar();
        s = band.process(high.process(static_cast<float>(s)));
        c[i] = static_cast<float>(s * 2.4 * decay(t, decayTau) * onset(t));
    }
    return c;
}

Clip DrumKit::shaker(Rng& rng) const {
    Clip c = Clip::ofSeconds(0.09);
    Filter high(Filter::Mode::HighPass, 6000.0, 0.7);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Half a sine over the whole clip, squared below, swells to full level at 45 ms and
        // returns to zero, so neither end needs a fade.
        const double env = std::sin(std::numbers::pi * std::min(1.0, t / c.seconds()));
        c[i] = static_cast<float>(high.process(static_cast<float>(rng.bipolar())) * env * env);
    }
    return c;
}

Clip DrumKit::rim(Rng& rng) const {
    Clip c = Clip::ofSeconds(0.06);
    Filter band(Filter::Mode::BandPass, 1800.0, 3.0);
    Oscillator tone(Wave::Triangle);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double s = 0.6 * tone.next(820.0) + band.process(static_cast<float>(rng.bipolar()));
        c[i] = static_cast<float>(s * decay(t, 0.012) * onset(t));
    }
    return c;
}

Clip DrumKit::tom(Rng& rng, double hz) const {
    Clip c = Clip::ofSeconds(0.45);
    double phase = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Starts at 1.5 times the pitch and sinks to it, so the default low tom falls from 165 Hz
        // towards 110 Hz.
        phase += hz * (1.0 + 0.5 * decay(t, 0.04)) / kSampleRate;
        const double s = std::sin(kTwoPi * phase) * decay(t, 0.13) + 0.1 * rng.bipolar() * decay(t, 0.01);
        c[i] = static_cast<float>(s * onset(t));
    }
    return c;
}

Clip DrumKit::crash(Rng& rng) const {
    Clip c = Clip::ofSeconds(kCrashDecay * 4.0);
    Filter high(Filter::Mode::HighPass, 4500.0, 0.7);
    Filter band(Filter::Mode::BandPass, 7500.0, 0.5);
    std::vector<Oscillator> metal;
    for (std::size_t k = 0; k < kMetalRatios.size(); ++k) {
        metal.emplace_back(Wave::Square, rng.uniform());
    }
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double s = 0.0;
        for (std::size_t k = 0; k < metal.size(); ++k) {
            s += metal[k].next(kMetalBaseHz * 1.3 * kMetalRatios[k]);
        }
        s = band.process(high.process(static_cast<float>(0.3 * s / 6.0 + 0.7 * rng.bipolar())));
        // Four time constants still leave about 2% of the level, so the last 0.2 s are ramped to
        // zero.
        const double tail = std::min(1.0, (c.seconds() - t) / 0.2);
        c[i] = static_cast<float>(s * decay(t, kCrashDecay) * tail * onset(t));
    }
    return c;
}

} // namespace roomie
