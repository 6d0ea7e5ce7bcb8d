#pragma once

#include "Clip.h"
#include "Rng.h"

#include <cstdint>
#include <vector>

namespace roomie {

// One vocal gesture: a vowel glide on a pitch glide.
struct Syllable {
    double seconds = 0.3;
    double pitchStart = 500.0;  // Hz
    double pitchEnd = 500.0;    // Hz
    double pitchCurve = 1.0;    // >1 keeps the glide late, <1 makes it early
    char vowelStart = 'a';      // one of a e i o u
    char vowelEnd = 'a';
    double loudness = 1.0;
    double breath = 0.08;       // 0..1, aspiration mixed into the voice
    double aspiration = 0.0;    // s of breathy "h" before the voice starts
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double growl = 0.0;         // 0..1, rough throat flutter
    double gapAfter = 0.0;      // s of silence before the next syllable
};

// Formant synthesizer for the character's voice: a glottal pulse train through vowel
// resonances, with the vocal tract scaled down so it speaks like a small creature.
class FormantVoice {
public:
    FormantVoice(double tractScale, std::uint64_t seed);

    Clip speak(const std::vector<Syllable>& syllables);

private:
    struct Formants {
        double f[4];
    };
    static Formants vowel(char name);
    static double glottalFlow(double phase);
    double pitch(const Syllable& s, double voiceSeconds, double t);
    Clip render(const Syllable& s);

    double tractScale_;
    Rng rng_;
    double wander_ = 0.0; // slow random pitch drift, so the voice is never machine-steady
};

} // namespace roomie
