#pragma once

#include "BassLineGenerator.h"
#include "DrumKit.h"
#include "DrumPattern.h"
#include "MelodyGenerator.h"
#include "Chord.h"
#include "Patch.h"
#include "Scale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roomie {

// Levels of the buses as RMS in dBFS before mastering; the master then brings the whole
// song to the music level, so only the differences between them matter.
struct SongMix {
    double drumsDb = -5.0;
    double bassDb = -7.0;
    double chordsDb = -11.0;
    double leadDb = -8.0;
    double arpDb = -17.0;
    double reverbDb = -17.0;  // return of the room on chords, arp and lead
    double echoDb = -19.0;    // return of the lead echo
    double echoSteps = 3.0;   // sixteenths between echoes
    double duck = 0.0;        // 0..1, side-chain depth from the kick
};

// Everything that makes one song sound like itself: key, tempo, harmony, instruments,
// groove and mix.
struct SongStyle {
    std::string name;
    double bpm = 120.0;
    int bars = 16;
    double swing = 0.0;                // 0..0.5 of a sixteenth, delays the off-sixteenths
    Scale scale;
    std::vector<Chord> progression;    // one chord per bar, repeated to fill the song

    Patch lead;
    MelodySettings melody;             // degrees counted on `scale` moved to `leadTonic`
    int leadTonic = 72;
    double leadGate = 0.85;            // fraction of each note's length held

    Patch chords;
    int chordLow = 55;
    int chordHigh = 76;
    std::string chordRhythm = "x---------------"; // per bar, as in MelodySettings
    double chordGate = 0.9;

    Patch arp;
    std::string arpPattern;            // per bar: digit = chord tone index, '.' = rest
    int arpOctave = 1;                 // octaves above the chord voicing

    Patch bass;
    int bassLow = 36;
    BassStyle bassStyle = BassStyle::Pop;

    Groove groove = Groove::Pop;
    DrumTone drums;
    SongMix mix;
    std::uint64_t seed = 1;

    static SongStyle simple1();
    static SongStyle simple2();
    static SongStyle chill1();
    static SongStyle funky1();
    static SongStyle dance1();
    static SongStyle dance2();
    static SongStyle dance3();
};

} // namespace roomie
