/*
 * Builds short effects by layering sweeps, filtered noise and oscillators into one clip. The first
 * layer, or an explicit resize, sets the clip's length, and later layers are mixed in at a frame
 * offset. The complete effects end in Synth::finish with a shared peak setting, while thud()
 * returns a raw layer for its callers to balance and finish themselves.
 */
#include "CharacterSounds.h"

#include "Synth.h"
#include "UiSounds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace roomie {

Clip CharacterSounds::thud(Rng& rng, double hz, double weight) {
    // `weight` acts only on this one term: 0.3 gives 0.062 and 1.0 gives 0.09.
    Clip c = Synth::sweep({Wave::Sine, hz * 2.0, hz, 0.25, 0.001, 0.05 + 0.04 * weight, 0.018});
    c.mix(Synth::noise({Filter::Mode::LowPass, 900.0, 300.0, 0.8, 0.08, 0.0005, 0.02}, rng), 0, 0.6);
    return c;
}

Clip CharacterSounds::jump(Rng&) {
    // Spring "boing": a quick rise, then a wobble that settles.
    Clip c = Clip::ofSeconds(0.5);
    Oscillator osc(Wave::Triangle);
    Oscillator body(Wave::Sine);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = 1.0 - std::exp(-t / 0.05);
        const double wobble = 1.8 * std::exp(-t / 0.14) * std::sin(2.0 * std::numbers::pi * 13.0 * t);
        // Exponents are in semitones: the rise alone tends to 17 above 180 Hz, about 480 Hz, and
        // the wobble swings around it by less than 1.8, dying away faster than the loudness does.
        const double hz = 180.0 * std::pow(2.0, (rise * 17.0 + wobble) / 12.0);
        // A 3 ms linear ramp starts the clip from zero, which avoids a click at the onset.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.16);
        c[i] = static_cast<float>((0.6 * osc.next(hz) + 0.5 * body.next(hz * 0.5)) * env);
    }
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip CharacterSounds::fall(Rng& rng) {
    constexpr double kLandAt = 0.42; // s
    Clip c = Synth::noise({Filter::Mode::BandPass, 2600.0, 380.0, 1.6, 0.45, 0.001, 0.0, 0.65}, rng);
    c.scale(0.6);
    // mix() does not lengthen a clip, so room for the landing has to be made first. Scaling comes
    // earlier still, so that it softens the rush of air and not the thud.
    c.resize(Clip::frames(0.8));
    c.mix(thud(rng, 48.0, 1.0), static_cast<std::ptrdiff_t>(Clip::frames(kLandAt)), 1.2);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip CharacterSounds::punch(Rng& rng, int variant) {
    constexpr std::array<double, 3> kBodyHz{62.0, 74.0, 54.0};
    constexpr std::array<double, 3> kSmackHz{1300.0, 1700.0, 1000.0};
    constexpr std::array<double, 3> kWeight{0.8, 0.5, 1.0};
    // Variants above 2 wrap round, so 4 sounds like 1; a negative variant is not allowed, as it
    // would not give a valid index.
    const auto v = static_cast<std::size_t>(variant % 3);
    Clip c = Synth::sweep({Wave::Sine, kBodyHz[v] * 2.6, kBodyHz[v], 0.26, 0.0008, 0.05 + 0.03 * kWeight[v], 0.015});
    c.mix(Synth::noise({Filter::Mode::BandPass, kSmackHz[v], kSmackHz[v] * 0.6, 0.9, 0.06, 0.0004, 0.012}, rng), 0, 0.9);
    c.mix(Synth::noise({Filter::Mode::LowPass, 700.0, 250.0, 0.9, 0.12, 0.001, 0.035}, rng), 0, 0.5 * kWeight[v]);
    // The layers can add up to more than 1. tanh rounds them off below 1 while raising quiet
    // parts: 0.1 becomes about 0.16 and 1.0 about 0.92. It must come before finish, which sets the
    // final level.
    c.process([](float x) { return static_cast<float>(std::tanh(1.6 * x)); });
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip CharacterSounds::miss(Rng& rng) {
    Clip c = Synth::noise({Filter::Mode::BandPass, 700.0, 3200.0, 2.2, 0.24, 0.001, 0.0, 0.45}, rng);
    c.mix(Synth::noise({Filter::Mode::BandPass, 1200.0, 5200.0, 3.0, 0.2, 0.001, 0.0, 0.5}, rng),
          static_cast<std::ptrdiff_t>(Clip::frames(0.02)), 0.4);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip CharacterSounds::crack(Rng& rng) {
    // Glass: a sharp snap, a crackle that thins out, and the pane ringing.
    Clip c = Synth::noise({Filter::Mode::HighPass, 2500.0, 2500.0, 0.7, 0.05, 0.0002, 0.004}, rng);
    c.resize(Clip::frames(0.6));
    double at = 0.004;
    while (at < 0.22) {
        Clip bit = Synth::noise({Filter::Mode::HighPass, 3000.0, 3000.0, 0.9, 0.006, 0.0001, 0.0012}, rng);
        // Ticks fade with time, the factor 1.2 * (1 - at / 0.25) falling from about 1.18 at the
        // start to 0.14 near 0.22 s.
        c.mix(bit, static_cast<std::ptrdiff_t>(Clip::frames(at)), 1.2 * (1.0 - at / 0.25) * rng.range(0.4, 1.0));
        // The fixed 4 ms guarantees that the loop ends. The random part widens with `at`: for a
        // draw of 1 the gap grows from about 10 ms to about 40 ms, which thins the crackle.
        at += 0.004 + 0.03 * rng.uniform() * (at / 0.22 + 0.2);
    }
    Clip ring = Synth::struck({{3150.0, 0.09, 0.35}, {4720.0, 0.07, 0.3}, {6230.0, 0.05, 0.2}, {7940.0, 0.035, 0.15},
                               {2380.0, 0.12, 0.15}},
                              0.6, rng);
    c.mix(ring, 0, 1.2);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

} // namespace roomie
