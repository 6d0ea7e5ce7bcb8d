/*
 * Turns scale degrees into MIDI note numbers and stacks scale thirds into chords. Degrees stay
 * unwrapped until midi() splits them into octave and step, so semitones_ must hold at least one
 * entry.
 */
#include "Scale.h"

#include <utility>

namespace roomie {

namespace {
constexpr int kMiddleC = 60;
constexpr int kOctave = 12; // semitones

// Rounds down where plain division rounds toward zero, so -1 over 7 gives octave -1 and midi()
// gets index 6, not a negative one.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace

Scale::Scale() : Scale(major(kMiddleC)) {}

Scale::Scale(int tonicMidi, std::vector<int> semitones) : tonic_(tonicMidi), semitones_(std::move(semitones)) {}

Scale Scale::major(int tonicMidi) { return {tonicMidi, {0, 2, 4, 5, 7, 9, 11}}; }
Scale Scale::minor(int tonicMidi) { return {tonicMidi, {0, 2, 3, 5, 7, 8, 10}}; }
Scale Scale::dorian(int tonicMidi) { return {tonicMidi, {0, 2, 3, 5, 7, 9, 10}}; }
Scale Scale::mixolydian(int tonicMidi) { return {tonicMidi, {0, 2, 4, 5, 7, 9, 10}}; }

int Scale::midi(int degree) const {
    const int n = size();
    const int octave = floorDiv(degree, n);
    const int index = degree - octave * n;
    return tonic_ + octave * kOctave + semitones_[static_cast<std::size_t>(index)];
}

Scale Scale::transposedTo(int tonicMidi) const { return {tonicMidi, semitones_}; }

std::vector<int> Scale::chordDegrees(const Chord& chord) const {
    std::vector<int> tones{chord.degree, chord.degree + 2, chord.degree + 4};
    if (chord.seventh) {
        tones.push_back(chord.degree + 6);
    }
    return tones;
}

bool Scale::isChordTone(int degree, const Chord& chord) const {
    const int n = size();
    for (int tone : chordDegrees(chord)) {
        // The second modulo folds negative remainders, so octaves don't matter: degree 1 matches
        // tone 8 of the chord on degree 4.
        if (((degree - tone) % n + n) % n == 0) {
            return true;
        }
    }
    return false;
}

} // namespace roomie
