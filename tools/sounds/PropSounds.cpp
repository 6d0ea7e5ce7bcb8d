/*
 * Builds impact and explosion sounds by mixing short noise, sine and resonant layers into one
 * clip, then finishing it at the peak level shared with the UI sounds. The layers draw from the
 * caller's generator in turn, so reordering them changes the result for a given seed.
 */
#include "PropSounds.h"

#include "CharacterSounds.h"
#include "Synth.h"
#include "UiSounds.h"

#include <array>
#include <cmath>

namespace roomie {

Clip PropSounds::impactSoft(Rng& rng, int variant) {
    constexpr std::array<double, 3> kHz{95.0, 70.0, 130.0};
    // variant must not be negative: -1 % 3 is -1, which would turn into a huge index.
    const auto v = static_cast<std::size_t>(variant % 3);
    Clip c = CharacterSounds::thud(rng, kHz[v], v == 1 ? 1.0 : 0.4);
    c.mix(Synth::noise({Filter::Mode::LowPass, 1400.0, 500.0, 0.7, 0.05, 0.001, 0.012}, rng), 0, 0.4);
    if (v == 2) {
        // The ball keeps a hollow ring after the thump.
        c.mix(Synth::sweep({Wave::Sine, 260.0, 235.0, 0.2, 0.002, 0.05, 0.05}), 0, 0.35);
    }
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip PropSounds::impactHard(Rng& rng, int variant) {
    const bool crate = variant % 2 == 1;
    const std::vector<Resonance> box{{185.0, 0.05, 1.0}, {410.0, 0.03, 0.6}, {735.0, 0.02, 0.35}, {1160.0, 0.012, 0.2}};
    const std::vector<Resonance> wood{{260.0, 0.045, 0.9}, {575.0, 0.035, 0.7}, {990.0, 0.025, 0.45}, {1620.0, 0.015, 0.25}};
    Clip c = Synth::struck(crate ? wood : box, 0.25, rng);
    c.mix(Synth::noise({Filter::Mode::BandPass, 2400.0, 2000.0, 1.0, 0.02, 0.0002, 0.003}, rng), 0, 0.8);
    c.mix(Synth::sweep({Wave::Sine, 150.0, 90.0, 0.12, 0.001, 0.03, 0.02}), 0, 0.5);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip PropSounds::bomb(Rng& rng) {
    Clip c = Synth::noise({Filter::Mode::HighPass, 1500.0, 1500.0, 0.7, 0.06, 0.0003, 0.015}, rng);
    // The opening crack is short, so the clip gets its full 1.5 s before the long layers go in.
    c.resize(Clip::frames(1.5));
    c.mix(Synth::noise({Filter::Mode::LowPass, 2200.0, 120.0, 0.8, 1.5, 0.002, 0.4}, rng), 0, 1.6);
    c.mix(Synth::sweep({Wave::Sine, 85.0, 28.0, 1.2, 0.002, 0.35, 0.25}), 0, 1.0);
    c.mix(Synth::noise({Filter::Mode::LowPass, 160.0, 70.0, 0.9, 1.5, 0.02, 0.6}, rng), 0, 1.5);
    double at = 0.15;
    while (at < 1.0) {
        // Kept as its own statement so that the noise is drawn before the level, as argument order
        // is unspecified.
        Clip debris = Synth::noise({Filter::Mode::BandPass, 1800.0, 1200.0, 1.5, 0.02, 0.0005, 0.004}, rng);
        c.mix(debris, static_cast<std::ptrdiff_t>(Clip::frames(at)), 0.35 * (1.0 - at) * rng.uniform());
        // Gaps run from 0.02 to 0.09 s, so the loop ends.
        at += 0.02 + 0.07 * rng.uniform();
    }
    // Squeezes the summed layers below full scale; 1.0 becomes about 0.95.
    c.process([](float x) { return static_cast<float>(std::tanh(1.8 * x)); });
    c.fadeOut(0.35);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

} // namespace roomie
