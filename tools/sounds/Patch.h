#pragma once

#include "Envelope.h"
#include "Oscillator.h"

namespace roomie {

// The settings of one synthesized instrument, with the presets the songs pick from.
struct Patch {
    Wave wave = Wave::Saw;
    Wave wave2 = Wave::Saw;
    double mix2 = 0.0;         // 0..1, level of the second oscillator
    double detune = 0.0;       // cents, second oscillator
    double octave2 = 0.0;      // octaves, second oscillator
    double pulseWidth = 0.5;
    double sub = 0.0;          // 0..1, sine one octave down

    double fmRatio = 0.0;      // modulator / carrier; FM replaces the oscillators when > 0
    double fmIndex = 0.0;      // peak modulation index
    double fmDecay = 0.3;      // s, time constant of the index
    double fmSustain = 0.0;    // 0..1, index left after the decay

    Adsr amp{};
    bool filtered = false;
    double cutoff = 2000.0;     // Hz
    double cutoffEnv = 0.0;     // Hz added at the start of the note
    double filterDecay = 0.2;   // s, time constant of the cutoff sweep
    double resonance = 0.7;     // filter Q
    double keyTrack = 0.0;      // 0..1, cutoff follows the pitch

    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double vibratoDelay = 0.2;  // s
    double slideFrom = 0.0;     // semitones below the note at its start
    double slideTime = 0.03;    // s
    double drive = 0.0;         // tanh saturation amount
    double gain = 1.0;

    static Patch pulseLead();
    static Patch marimba();
    static Patch ePiano();
    static Patch softSine();
    static Patch brassLead();
    static Patch pluck();
    static Patch clav();
    static Patch warmPad();
    static Patch superSaw();
    static Patch sawArp();
    static Patch squareArp();
    static Patch bell();
    static Patch roundBass();
    static Patch subBass();
    static Patch slapBass();
    static Patch acidBass();
    static Patch reeseBass();
    static Patch organStab();
};

} // namespace roomie
