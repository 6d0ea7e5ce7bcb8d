#pragma once

#include "Clip.h"
#include "Filter.h"
#include "Oscillator.h"
#include "Patch.h"
#include "Rng.h"

#include <vector>

namespace roomie {

// A pitched glide with an attack and an exponential (or held) decay.
struct Sweep {
    Wave wave = Wave::Sine;
    double startHz = 440.0;
    double endHz = 440.0;
    double seconds = 0.2;
    double attack = 0.002;    // s
    double decay = 0.0;       // s, time constant; 0 holds the level to the end
    double glide = 0.05;      // s, time constant of the pitch glide; 0 glides linearly over the clip
    double pulseWidth = 0.5;
    double vibratoRate = 0.0; // Hz
    double vibratoDepth = 0.0; // semitones
};

// Filtered noise with a cutoff glide and an attack/decay envelope.
struct NoiseBurst {
    Filter::Mode mode = Filter::Mode::BandPass;
    double startHz = 1000.0;
    double endHz = 1000.0;
    double q = 1.0;
    double seconds = 0.2;
    double attack = 0.001;   // s
    double decay = 0.0;      // s, time constant; 0 holds the level to the end
    double peakAt = 0.0;     // 0..1 of the length: swells up to here, then falls (whooshes)
};

// A struck resonant body: each mode is a decaying sine.
struct Resonance {
    double hz;
    double decay; // s, time constant
    double amplitude;
};

// Building blocks shared by the sound-effect families.
class Synth {
public:
    static Clip sweep(const Sweep& s);
    static Clip noise(const NoiseBurst& n, Rng& rng);
    static Clip struck(const std::vector<Resonance>& modes, double seconds, Rng& rng);
    // Plays `midis` one after another, `spacing` seconds apart, on a patch.
    static Clip phrase(const Patch& patch, const std::vector<double>& midis, double spacing, double gate);
    // Gives a one-shot clean edges: a short fade in and out.
    static void finish(Clip& clip, double peakDb);
};

} // namespace roomie
