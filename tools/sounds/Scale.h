#pragma once

#include "Chord.h"

#include <vector>

namespace roomie {

// A key: a tonic and the semitone steps of its mode. Degrees wrap into octaves, so
// degree 7 of a major scale is the tonic an octave up and -1 the leading note below.
class Scale {
public:
    Scale();
    Scale(int tonicMidi, std::vector<int> semitones);

    static Scale major(int tonicMidi);
    static Scale minor(int tonicMidi);
    static Scale dorian(int tonicMidi);
    static Scale mixolydian(int tonicMidi);

    int size() const { return static_cast<int>(semitones_.size()); }
    int midi(int degree) const;
    Scale transposedTo(int tonicMidi) const;

    std::vector<int> chordDegrees(const Chord& chord) const;
    bool isChordTone(int degree, const Chord& chord) const;

private:
    int tonic_;
    std::vector<int> semitones_;
};

} // namespace roomie
