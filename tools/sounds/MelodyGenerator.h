#pragma once

#include "Chord.h"
#include "Note.h"
#include "Rng.h"
#include "Scale.h"

#include <string>
#include <vector>

namespace roomie {

struct MelodySettings {
    int lowDegree = 0;    // lowest scale degree of the tune (on the scale it is given)
    int highDegree = 9;   // highest
    double leapChance = 0.2;
    double velocity = 0.9;
    // One bar each, sixteen steps: 'x' starts a note, '-' holds it, '.' rests.
    std::vector<std::string> rhythms;
    std::vector<std::string> cadenceRhythms;
};

// Writes a tune over one chord per bar. Four-bar sections follow an A A' B A'' form: motifs
// are invented once and then re-fitted to the chords they land on, strong beats sit on
// chord tones, passing notes move mostly by step, and the last bar comes home to the tonic
// so the loop closes.
class MelodyGenerator {
public:
    MelodyGenerator(Scale scale, MelodySettings settings, std::uint64_t seed);

    std::vector<Note> compose(const std::vector<Chord>& bars);

private:
    struct Motif {
        std::string rhythm;
        std::vector<int> degrees;
    };
    enum class Ending { None, Open, Home };

    Motif invent(const std::string& rhythm, const Chord& chord, Ending ending);
    Motif refit(const Motif& motif, const Chord& from, const Chord& to, Ending ending);
    int chordToneNear(int target, const Chord& chord) const;
    int homeNear(int target) const;
    int strongNote(int from, const Chord& chord);
    int passingNote(int from);
    int fold(int degree) const;
    const std::string& pickRhythm(const std::vector<std::string>& from);
    void emit(const Motif& motif, int bar, std::vector<Note>& out);

    Scale scale_;
    MelodySettings settings_;
    Rng rng_;
    int previous_;
    int direction_ = 1;
};

} // namespace roomie
