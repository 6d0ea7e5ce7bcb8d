/*
 * Builds the preset instruments as plain values. Each function starts from the defaults in Patch
 * and overrides what it needs, so changing a default also changes the presets that leave that
 * field alone. Marimba, ePiano and bell set fmRatio and thereby use FM; the rest choose waves for
 * one or two oscillators.
 */
#include "Patch.h"

namespace roomie {

// The cutoff starts at 5100 Hz before key tracking and is near 3520 Hz after 0.12 s. Eight cents
// put the second oscillator about 2 Hz above a 440 Hz note, a slow beat.
Patch Patch::pulseLead() {
    Patch p;
    p.wave = Wave::Pulse;
    p.pulseWidth = 0.3;
    p.wave2 = Wave::Square;
    p.mix2 = 0.35;
    p.detune = 8.0;
    p.amp = {0.006, 0.25, 0.6, 0.12};
    p.filtered = true;
    p.cutoff = 2600.0;
    p.cutoffEnv = 2500.0;
    p.filterDecay = 0.12;
    p.keyTrack = 0.5;
    p.vibratoRate = 5.5;
    p.vibratoDepth = 0.12;
    p.vibratoDelay = 0.25;
    p.gain = 0.5;
    return p;
}

Patch Patch::marimba() {
    Patch p;
    p.fmRatio = 4.0;
    p.fmIndex = 2.2;
    p.fmDecay = 0.04;
    p.amp = {0.002, 0.5, 0.0, 0.15};
    p.gain = 0.9;
    return p;
}

// fmSustain keeps some modulation in a held note, unlike in marimba.
Patch Patch::ePiano() {
    Patch p;
    p.fmRatio = 1.0;
    p.fmIndex = 1.6;
    p.fmDecay = 0.35;
    p.fmSustain = 0.15;
    p.amp = {0.004, 1.6, 0.35, 0.35};
    p.vibratoRate = 4.5;
    p.vibratoDepth = 0.04;
    // Set because the default would hold the vibrato back for 0.2 s.
    p.vibratoDelay = 0.0;
    p.gain = 0.8;
    return p;
}

Patch Patch::softSine() {
    Patch p;
    p.wave = Wave::Sine;
    p.wave2 = Wave::Triangle;
    p.mix2 = 0.4;
    // One octave up: 880 Hz over a 440 Hz note.
    p.octave2 = 1.0;
    p.amp = {0.02, 0.3, 0.75, 0.25};
    p.vibratoRate = 5.0;
    p.vibratoDepth = 0.15;
    p.vibratoDelay = 0.2;
    p.gain = 0.85;
    return p;
}

Patch Patch::brassLead() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.7;
    p.detune = 10.0;
    p.amp = {0.02, 0.2, 0.8, 0.1};
    p.filtered = true;
    p.cutoff = 1200.0;
    p.cutoffEnv = 2600.0;
    p.filterDecay = 0.08;
    p.resonance = 0.9;
    p.keyTrack = 0.6;
    p.vibratoRate = 5.8;
    p.vibratoDepth = 0.1;
    // A 440 Hz note starts near 425 Hz and slides up.
    p.slideFrom = 0.6;
    p.slideTime = 0.04;
    p.gain = 0.45;
    return p;
}

Patch Patch::pluck() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Pulse;
    // The width serves the second oscillator here, as the first is a saw.
    p.pulseWidth = 0.25;
    p.mix2 = 0.5;
    p.detune = 6.0;
    p.amp = {0.002, 0.35, 0.0, 0.12};
    p.filtered = true;
    p.cutoff = 700.0;
    p.cutoffEnv = 3500.0;
    p.filterDecay = 0.07;
    p.keyTrack = 0.3;
    p.gain = 0.5;
    return p;
}

// mix2 stays 0, so the narrow pulse sounds alone.
Patch Patch::clav() {
    Patch p;
    p.wave = Wave::Pulse;
    p.pulseWidth = 0.18;
    p.amp = {0.001, 0.18, 0.2, 0.05};
    p.filtered = true;
    p.cutoff = 1500.0;
    p.cutoffEnv = 4000.0;
    p.filterDecay = 0.03;
    p.resonance = 1.6;
    p.keyTrack = 0.4;
    p.gain = 0.45;
    return p;
}

Patch Patch::warmPad() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Triangle;
    p.mix2 = 0.6;
    p.detune = 12.0;
    p.amp = {0.25, 0.5, 0.8, 0.6};
    p.filtered = true;
    p.cutoff = 1100.0;
    // A small sweep, 1400 to 1100 Hz, keeps the onset from standing out.
    p.cutoffEnv = 300.0;
    p.filterDecay = 0.6;
    // One vibrato cycle lasts 2.5 s, a slow drift more than a wobble.
    p.vibratoRate = 0.4;
    p.vibratoDepth = 0.05;
    p.vibratoDelay = 0.0;
    p.gain = 0.35;
    return p;
}

Patch Patch::superSaw() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.9;
    // At 440 Hz the two saws lie about 4.6 Hz apart, which gives the thick beating.
    p.detune = 18.0;
    p.sub = 0.15;
    p.amp = {0.004, 0.3, 0.55, 0.12};
    p.filtered = true;
    p.cutoff = 1800.0;
    p.cutoffEnv = 3000.0;
    p.filterDecay = 0.12;
    p.gain = 0.32;
    return p;
}

// keyTrack stays 0, so the sweep from 5200 to 1400 Hz is the same for low and high notes.
Patch Patch::sawArp() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Square;
    p.mix2 = 0.3;
    p.detune = 5.0;
    p.amp = {0.002, 0.16, 0.15, 0.06};
    p.filtered = true;
    p.cutoff = 1400.0;
    p.cutoffEnv = 3800.0;
    p.filterDecay = 0.05;
    p.resonance = 2.2;
    p.gain = 0.4;
    return p;
}

Patch Patch::squareArp() {
    Patch p;
    p.wave = Wave::Square;
    p.amp = {0.002, 0.12, 0.2, 0.05};
    p.filtered = true;
    p.cutoff = 2500.0;
    p.cutoffEnv = 2000.0;
    p.filterDecay = 0.05;
    p.gain = 0.35;
    return p;
}

Patch Patch::bell() {
    Patch p;
    // A ratio that is not whole puts sidebands off the harmonic series: a 440 Hz carrier with a
    // 1540 Hz modulator gives 1980 Hz, 4.5 times the note.
    p.fmRatio = 3.5;
    p.fmIndex = 2.5;
    p.fmDecay = 0.25;
    p.amp = {0.002, 1.0, 0.0, 0.3};
    p.gain = 0.6;
    return p;
}

Patch Patch::roundBass() {
    Patch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.25;
    p.sub = 0.5;
    p.amp = {0.004, 0.3, 0.7, 0.06};
    p.filtered = true;
    p.cutoff = 450.0;
    p.cutoffEnv = 700.0;
    p.filterDecay = 0.06;
    p.gain = 0.9;
    return p;
}

// filtered stays false; the tone is shaped by the wave mix and by drive, whose saturation adds
// harmonics to the low sine.
Patch Patch::subBass() {
    Patch p;
    p.wave = Wave::Sine;
    p.wave2 = Wave::Triangle;
    p.mix2 = 0.3;
    p.amp = {0.008, 0.4, 0.8, 0.1};
    p.drive = 0.4;
    p.gain = 1.0;
    return p;
}

Patch Patch::slapBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Pulse;
    p.pulseWidth = 0.35;
    p.mix2 = 0.4;
    p.sub = 0.45;
    p.amp = {0.002, 0.22, 0.35, 0.05};
    p.filtered = true;
    p.cutoff = 380.0;
    p.cutoffEnv = 2600.0;
    // The cutoff drops from 2980 Hz towards 380 Hz with a 35 ms time constant, leaving a short
    // snap at the front.
    p.filterDecay = 0.035;
    p.resonance = 1.4;
    p.gain = 0.75;
    return p;
}

Patch Patch::acidBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.sub = 0.4;
    p.amp = {0.002, 0.2, 0.6, 0.04};
    p.filtered = true;
    p.cutoff = 320.0;
    p.cutoffEnv = 2200.0;
    p.filterDecay = 0.07;
    // The highest Q among these presets, which makes the sweep from 2520 to 320 Hz stand out.
    p.resonance = 3.0;
    p.drive = 1.2;
    p.gain = 0.6;
    return p;
}

Patch Patch::reeseBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 1.0;
    // At 55 Hz the equally loud saws differ by about 0.7 Hz, so the tone swells and thins slowly.
    p.detune = 22.0;
    p.sub = 0.6;
    p.amp = {0.003, 0.3, 0.75, 0.05};
    p.filtered = true;
    p.cutoff = 420.0;
    p.cutoffEnv = 900.0;
    p.filterDecay = 0.08;
    p.resonance = 1.1;
    p.drive = 1.8;
    p.gain = 0.55;
    return p;
}

Patch Patch::organStab() {
    Patch p;
    p.wave = Wave::Square;
    p.wave2 = Wave::Sine;
    p.mix2 = 0.7;
    p.octave2 = 1.0;
    p.sub = 0.3;
    p.amp = {0.002, 0.18, 0.25, 0.08};
    p.filtered = true;
    p.cutoff = 1500.0;
    p.cutoffEnv = 2500.0;
    p.filterDecay = 0.06;
    p.gain = 0.4;
    return p;
}

} // namespace roomie
