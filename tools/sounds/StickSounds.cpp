/*
 * Builds the sounds of the stick game by layering short synthesized parts, each mixed into a base
 * clip at its own offset and level. The one-shots all end in Synth::finish, which fades the edges
 * and then sets the peak. The growing loop takes another path: its tone and its scrape are both
 * built to meet themselves at the seam, so it is only normalized. Methods that draw no random
 * numbers leave their Rng parameter unnamed.
 */
#include "StickSounds.h"

#include "CharacterSounds.h"
#include "Filter.h"
#include "Instrument.h"
#include "Patch.h"
#include "Synth.h"
#include "UiSounds.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace roomie {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kShepardVoices = 7;          // octaves spanned
constexpr double kShepardLowHz = 70.0;
constexpr double kRatchetTicks = 14.0;     // scrape ticks per loop
constexpr double kScrapeHz = 2400.0;
constexpr double kScrapeLevel = 0.175;

// Shepard glissando: each voice rises one octave per loop while a raised-cosine window over
// the octaves fades it in at the bottom and out at the top. By the end of the loop every
// voice has become the next one (same pitch, level and phase), so the seam is invisible.
Clip shepardRise(std::size_t n) {
    const double period = static_cast<double>(n) / kSampleRate;
    // Cycles a voice has completed at a given rise: the integral of its exponentially growing
    // frequency, so the phase is exact at any point without accumulating. With a one second loop,
    // voice 0 completes 70 / ln 2, about 100.99 cycles, over the full octave.
    auto cyclesBy = [period](int voice, double rise) {
        return kShepardLowHz * std::pow(2.0, voice) * period * (std::pow(2.0, rise) - 1.0) / std::numbers::ln2;
    };
    std::vector<double> startPhase(kShepardVoices, 0.0);
    // Each voice must start at the phase where the voice below it ends. Voice 0 ends after about
    // 100.99 cycles, so voice 1 starts at about 0.99; whole cycles don't matter to the sine and
    // are dropped.
    for (int k = 1; k < kShepardVoices; ++k) {
        const auto at = static_cast<std::size_t>(k);
        startPhase[at] = std::fmod(startPhase[at - 1] + cyclesBy(k - 1, 1.0), 1.0);
    }
    Clip c(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double rise = static_cast<double>(i) / static_cast<double>(n);
        double s = 0.0;
        for (int k = 0; k < kShepardVoices; ++k) {
            // The window is zero at k + rise = 0 and again at 7, so the bottom voice enters from
            // silence and the top one leaves in silence. The seven levels add up to 3.5 at every
            // rise, which keeps the loudness steady.
            const double level = std::pow(std::sin(std::numbers::pi * (k + rise) / kShepardVoices), 2.0);
            s += level * std::sin(kTwoPi * (startPhase[static_cast<std::size_t>(k)] + cyclesBy(k, rise)));
        }
        c[i] = static_cast<float>(s / kShepardVoices);
    }
    return c;
}

// Band-passed noise pulsed a whole number of times per loop, filtered around the loop twice.
Clip ratchetScrape(std::size_t n, Rng& rng) {
    Clip c(n);
    for (std::size_t i = 0; i < n; ++i) {
        c[i] = static_cast<float>(rng.bipolar());
    }
    Filter band(Filter::Mode::BandPass, kScrapeHz, 2.0);
    // The lambda holds the filter by reference, so its state carries on from one sample to the
    // next and from one pass around the loop into the following one.
    c.processLooped([&band](float x) { return band.process(x); });
    for (std::size_t i = 0; i < n; ++i) {
        // Cubing the raised cosine narrows each pulse: where the plain curve is at 0.5, the gate
        // is already down to 0.125. The tick count has to stay a whole number, or the gate would
        // jump at the seam.
        const double tick = 0.5 + 0.5 * std::cos(kTwoPi * kRatchetTicks * static_cast<double>(i) / static_cast<double>(n));
        c[i] = static_cast<float>(c[i] * tick * tick * tick);
    }
    return c;
}
} // namespace

Clip StickSounds::grow(Rng& rng) {
    const std::size_t n = Clip::frames(kGrowLoopSeconds);
    Clip c = shepardRise(n);
    c.mix(ratchetScrape(n, rng), 0, kScrapeLevel);
    // No edge fades here: they would make a dip in level each time the loop comes round.
    c.normalizePeak(kGrowPeakDb);
    return c;
}

Clip StickSounds::land(Rng& rng) {
    // The fields are positional: wave, start and end pitch, length, attack, decay, glide. With a
    // 15 ms glide the pitch has dropped from 170 to about 118 Hz after 15 ms.
    Clip c = Synth::sweep({Wave::Sine, 170.0, 95.0, 0.2, 0.001, 0.04, 0.015});
    c.mix(Synth::struck({{520.0, 0.03, 0.5}, {1130.0, 0.015, 0.25}}, 0.2, rng), 0, 0.7);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::score(Rng&) {
    Clip c = Synth::phrase(Patch::bell(), {91.0, 96.0}, 0.08, 0.25);
    // The marimba doubles the bell an octave below (79 is 91 - 12) with the same spacing, so the
    // notes start together.
    c.mix(Synth::phrase(Patch::marimba(), {79.0, 84.0}, 0.08, 0.1), 0, 0.5);
    // Resize before fading, so that the fade lies on the final end of the clip, from 0.45 to 0.6
    // s.
    c.resize(Clip::frames(0.6));
    c.fadeOut(0.15);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::fall(Rng&) {
    // A glide of 0 spreads the fall evenly in pitch over the whole clip: halfway through, the base
    // pitch is about 548 Hz, the geometric mean of both ends.
    Clip c = Synth::sweep({Wave::Sine, 1250.0, 240.0, 0.75, 0.01, 0.45, 0.0, 0.5, 7.0, 0.35});
    c.mix(Synth::sweep({Wave::Triangle, 2500.0, 480.0, 0.75, 0.01, 0.25, 0.0}), 0, 0.15);
    c.fadeOut(0.2);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::dead(Rng& rng) {
    Clip c = CharacterSounds::thud(rng, 45.0, 1.0);
    // Leaves room for the second layer, which starts at 0.05 s and ends at 0.45 s.
    c.resize(Clip::frames(0.65));
    Clip bwomp = Synth::sweep({Wave::Square, 150.0, 75.0, 0.4, 0.004, 0.14, 0.12});
    Filter dull(Filter::Mode::LowPass, 900.0, 1.0);
    // Filtered before the mix, so that only the square wave is dulled and the thud keeps its
    // highs.
    bwomp.process([&dull](float x) { return dull.process(x); });
    c.mix(bwomp, static_cast<std::ptrdiff_t>(Clip::frames(0.05)), 0.6);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::gameOver(Rng&) {
    // The sad trombone: three falling semitones and a long wobbling last note.
    Patch horn = Patch::brassLead();
    horn.vibratoDelay = 0.15;
    horn.vibratoDepth = 0.35;
    horn.vibratoRate = 5.0;
    horn.slideFrom = 1.0;
    const Instrument instrument(horn);
    const double kNotes[] = {67.0, 66.0, 65.0, 64.0};
    const double kGates[] = {0.28, 0.28, 0.28, 0.9};
    // The notes start at 0, 0.34, 0.68 and 1.02 s, and the last gate closes at 1.92 s. Longer
    // gates or gaps need a longer clip.
    Clip c = Clip::ofSeconds(2.0);
    double at = 0.0;
    for (int i = 0; i < 4; ++i) {
        c.mix(instrument.render(kNotes[i] - 12.0, 0.9, kGates[i]), static_cast<std::ptrdiff_t>(Clip::frames(at)));
        at += kGates[i] + 0.06;
    }
    c.fadeOut(0.25);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::coin(Rng&) {
    Clip c = UiSounds::coin(988.0);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip StickSounds::click(Rng& rng) {
    Clip c = Synth::sweep({Wave::Triangle, 1800.0, 1400.0, 0.035, 0.0005, 0.006, 0.01});
    c.mix(Synth::noise({Filter::Mode::HighPass, 4000.0, 4000.0, 0.7, 0.008, 0.0002, 0.0012}, rng), 0, 0.4);
    Synth::finish(c, UiSounds::kSoftPeakDb);
    return c;
}

} // namespace roomie
