#pragma once

#include "Chord.h"
#include "Note.h"
#include "Rng.h"
#include "Scale.h"

#include <vector>

namespace roomie {

enum class BassStyle { Pop, Bounce, Chill, Funk, Offbeat, Rolling };

// Bass lines that follow the chord roots, with a walking note into each change.
class BassLineGenerator {
public:
    // `lowMidi` is the lowest note the line may use; roots sit in the octave above it.
    BassLineGenerator(Scale scale, int lowMidi, BassStyle style, std::uint64_t seed);

    std::vector<Note> compose(const std::vector<Chord>& bars);

private:
    enum class Pick { Root, Fifth, Octave, Seventh, Approach };
    struct Hit {
        int step;
        double length; // steps
        Pick pick;
        double velocity;
    };

    std::vector<Hit> pattern(int bar) const;
    int rootMidi(int degree) const;
    int pitch(Pick pick, const Chord& chord, const Chord& next) const;

    Scale scale_;
    int lowMidi_;
    BassStyle style_;
    Rng rng_;
};

} // namespace roomie
