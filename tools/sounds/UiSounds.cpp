/*
 * Builds the menu, shop and recorder effects from sweeps, noise bursts, struck modes and short
 * phrases. A typical effect makes a base clip, gives it enough length for the later layers, mixes
 * those in and ends with Synth::finish at the ordinary or the soft peak. The coin ping is the
 * exception: it is returned without a set peak, so that callers can stack several at different
 * levels before finishing the sum.
 */
#include "UiSounds.h"

#include "Filter.h"
#include "Patch.h"
#include "Synth.h"

#include <array>
#include <cmath>

namespace roomie {

namespace {
constexpr double kCoinStepRatio = 1.335;   // a fourth up, the classic pickup interval
constexpr double kCoinFirstTone = 0.045;   // s

Clip beeps(double firstHz, double secondHz) {
    constexpr double kBeep = 0.085; // s
    constexpr double kGap = 0.025;  // s
    Clip out;
    for (double hz : {firstHz, secondHz}) {
        // With decay 0 the tone holds its level to the end, so the fade below is what keeps it
        // from stopping with a click.
        Clip tone = Synth::sweep({Wave::Sine, hz, hz, kBeep, 0.004, 0.0, 0.0});
        tone.mix(Synth::sweep({Wave::Triangle, hz * 2.0, hz * 2.0, kBeep, 0.004, 0.03, 0.0}), 0, 0.15);
        tone.fadeOut(0.02);
        // The gap goes only between the tones, not before the first: 0.085 + 0.025 + 0.085 s makes
        // 0.195 s in all.
        out.append(tone, out.empty() ? 0.0 : kGap);
    }
    return out;
}
} // namespace

Clip UiSounds::coin(double baseHz) {
    Clip c = Synth::sweep({Wave::Square, baseHz, baseHz, kCoinFirstTone, 0.001, 0.0, 0.0, 0.5});
    // The first tone is held at full level, so it needs this short fade before the second one
    // takes over.
    c.fadeOut(0.004);
    Clip second = Synth::sweep({Wave::Square, baseHz * kCoinStepRatio, baseHz * kCoinStepRatio, 0.3, 0.001, 0.09, 0.0});
    second.mix(Synth::sweep({Wave::Sine, baseHz * kCoinStepRatio * 2.0, baseHz * kCoinStepRatio * 2.0, 0.3, 0.001, 0.06, 0.0}),
               0, 0.4);
    c.append(second);
    // One filter runs over the joined tones, so its state passes through the join instead of
    // starting afresh there.
    Filter soften(Filter::Mode::LowPass, 7000.0, 0.7);
    c.process([&soften](float x) { return soften.process(x); });
    return c;
}

Clip UiSounds::tick(Rng& rng) {
    Clip c = Synth::sweep({Wave::Sine, 2600.0, 2100.0, 0.035, 0.0005, 0.006, 0.01});
    c.mix(Synth::noise({Filter::Mode::HighPass, 5000.0, 5000.0, 0.7, 0.01, 0.0003, 0.0015}, rng), 0, 0.5);
    Synth::finish(c, kSoftPeakDb);
    return c;
}

Clip UiSounds::click(Rng& rng) {
    Clip c = Synth::struck({{1500.0, 0.008, 1.0}, {3300.0, 0.005, 0.6}, {720.0, 0.012, 0.5}}, 0.06, rng);
    c.mix(Synth::noise({Filter::Mode::BandPass, 2600.0, 2600.0, 1.2, 0.02, 0.0003, 0.004}, rng), 0, 0.6);
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::chwak(Rng& rng) {
    constexpr double kPopAt = 0.17; // s, the pop lands as the window opens
    // The noise swells up to 0.75 of its 0.22 s, so it is loudest at 0.165 s, just before the pop
    // at 0.17 s.
    Clip c = Synth::noise({Filter::Mode::BandPass, 450.0, 4200.0, 1.8, 0.22, 0.001, 0.0, 0.75}, rng);
    c.scale(0.7);
    // The pop lasts until 0.32 s, beyond the end of the noise, so the clip is lengthened before
    // the pop is mixed in.
    c.resize(Clip::frames(0.36));
    Clip pop = Synth::sweep({Wave::Sine, 1300.0, 280.0, 0.15, 0.0008, 0.04, 0.012});
    pop.mix(Synth::sweep({Wave::Triangle, 2000.0, 600.0, 0.05, 0.0008, 0.012, 0.01}), 0, 0.3);
    c.mix(pop, static_cast<std::ptrdiff_t>(Clip::frames(kPopAt)));
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::productBought(Rng& rng) {
    // Major arpeggio up to the octave, then a bell on top and a little sparkle.
    Clip c = Synth::phrase(Patch::marimba(), {84.0, 88.0, 91.0, 96.0}, 0.075, 0.12);
    Clip bell = Synth::phrase(Patch::bell(), {100.0}, 0.0, 0.5);
    // Sets the length for everything added below. The last marimba note starts at 0.225 s, so the
    // bell at 0.3 s follows it.
    c.resize(Clip::frames(1.0));
    c.mix(bell, static_cast<std::ptrdiff_t>(Clip::frames(0.3)), 0.6);
    for (int i = 0; i < 6; ++i) {
        const double hz = 3000.0 + 2500.0 * rng.uniform();
        Clip spark = Synth::sweep({Wave::Sine, hz, hz, 0.12, 0.001, 0.03, 0.0});
        // Sparks come 60 ms apart with up to 20 ms of jitter. The last starts by 0.62 s and is
        // over by 0.74 s, well inside the clip.
        c.mix(spark, static_cast<std::ptrdiff_t>(Clip::frames(0.3 + 0.06 * i + 0.02 * rng.uniform())), 0.12);
    }
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::noCoins(Rng&) {
    // "Nuh-uh": two falling buzzes, the second lower and longer.
    Clip c = Synth::sweep({Wave::Square, 230.0, 190.0, 0.14, 0.004, 0.12, 0.0});
    c.fadeOut(0.03);
    Clip second = Synth::sweep({Wave::Square, 185.0, 140.0, 0.24, 0.004, 0.14, 0.0, 0.5, 9.0, 0.25});
    second.fadeOut(0.08);
    c.append(second, 0.05);
    Filter dull(Filter::Mode::LowPass, 1300.0, 0.9);
    // Filtering after the join gives both buzzes the same muffled tone.
    c.process([&dull](float x) { return dull.process(x); });
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::apply(Rng&) {
    Clip c = Synth::phrase(Patch::bell(), {88.0, 95.0}, 0.07, 0.2);
    c.mix(Synth::phrase(Patch::squareArp(), {88.0, 95.0}, 0.07, 0.06), 0, 0.5);
    // Cuts both layers to 0.45 s first, so that the fade ends at the new end of the clip.
    c.resize(Clip::frames(0.45));
    c.fadeOut(0.1);
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::coinsEarn(Rng& rng) {
    // A shower of coins: pings come faster and quieter as the pile lands.
    constexpr std::array<double, 5> kPentatonic{1568.0, 1760.0, 1976.0, 2349.0, 2637.0}; // Hz
    constexpr int kCoins = 12;
    Clip c = Clip::ofSeconds(1.4);
    double at = 0.0;
    for (int i = 0; i < kCoins; ++i) {
        const double hz = kPentatonic[static_cast<std::size_t>(rng.below(static_cast<int>(kPentatonic.size())))];
        // Falls from 1.0 for the first coin to 0.45 for the twelfth. With more than 20 coins it
        // would reach zero and then turn negative.
        const double level = 1.0 - 0.05 * i;
        // Halving the pitch starts the ping an octave below the chosen note; its second tone is
        // then 1.335 times that.
        c.mix(coin(hz * 0.5), static_cast<std::ptrdiff_t>(Clip::frames(at)), level);
        // The gap shrinks from 0.11 s to about 0.03 s, plus up to 15 ms of jitter. The last coin
        // starts by about 0.86 s, which leaves its ring more than half a second in the 1.4 s clip.
        at += 0.11 * std::pow(0.88, i) + 0.015 * rng.uniform();
    }
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::modeButton(Rng& rng) {
    Clip c = Synth::sweep({Wave::Sine, 190.0, 70.0, 0.2, 0.001, 0.045, 0.02});
    c.mix(Synth::struck({{950.0, 0.01, 0.5}, {2150.0, 0.006, 0.35}}, 0.05, rng), 0, 0.8);
    Clip blip = Synth::sweep({Wave::Square, 440.0, 660.0, 0.07, 0.002, 0.03, 0.015});
    Filter round(Filter::Mode::LowPass, 2500.0, 0.7);
    // Only the blip is softened; the struck modes above keep their bright attack.
    blip.process([&round](float x) { return round.process(x); });
    c.mix(blip, static_cast<std::ptrdiff_t>(Clip::frames(0.02)), 0.35);
    Synth::finish(c, kPeakDb);
    return c;
}

Clip UiSounds::uiClick(Rng& rng) {
    Clip c = Synth::sweep({Wave::Sine, 950.0, 800.0, 0.045, 0.0008, 0.01, 0.01});
    Clip tap = Synth::noise({Filter::Mode::LowPass, 3000.0, 3000.0, 0.7, 0.01, 0.0003, 0.002}, rng);
    c.mix(tap, 0, 0.6);
    // Uses the soft peak, 3 dB below ordinary effects.
    Synth::finish(c, kSoftPeakDb);
    return c;
}

Clip UiSounds::recordStart(Rng&) {
    Clip c = beeps(880.0, 1320.0);
    Synth::finish(c, kSoftPeakDb); // pure tones sound loud for their peak
    return c;
}

Clip UiSounds::recordStop(Rng&) {
    // The tones of recordStart in reverse order, so stopping falls where starting rises.
    Clip c = beeps(1320.0, 880.0);
    Synth::finish(c, kSoftPeakDb);
    return c;
}

} // namespace roomie
