/*
 * Holds the settings of seven songs as factory functions; each starts from the defaults in
 * SongStyle, overrides what makes the song differ and returns the result by value. SongComposer
 * reads the style: it repeats the progression over the bars, walks the chord and arpeggio strings
 * one character per sixteenth and applies the mix levels. Fields left unset keep their defaults,
 * such as the 16 bars of each song here. A patch preset is assigned first and adjusted afterwards,
 * since assigning it later would overwrite the adjustments.
 */
#include "SongStyle.h"

namespace roomie {

namespace {
// Tonics in MIDI note numbers.
constexpr int kC4 = 60;
constexpr int kD4 = 62;
constexpr int kE4 = 64;
constexpr int kF4 = 65;
constexpr int kFSharp4 = 66;
constexpr int kG4 = 67;
constexpr int kA4 = 69;
constexpr int kOctave = 12;

// Sixteen characters make one bar: x starts a note, - holds it and . is a rest. These vectors are
// built during static initialization, so the factories must not be called from another file's
// static initializer, which could run first.
const std::vector<std::string> kPopRhythms{
    "x-x-x-x-x---x---", "x---x-x-x---x-x-", "x-x-x---x-x-x---", "x---x---x-x-x---", "x-----x-x---x-x-"};
const std::vector<std::string> kPopCadences{"x---x---x-------", "x-x-x-----------", "x-x-x-x-x-------"};
const std::vector<std::string> kBounceRhythms{
    "x-x.x-x.x-x.x---", "x.x.x---x.x.x---", "x---x.x.x-x.x.x.", "x.xx..x.x---x.x."};
const std::vector<std::string> kChillRhythms{
    "x-----x-x-------", "..x-x-x---x-----", "x---------x-x-x-", "x-x---x-----x---"};
const std::vector<std::string> kChillCadences{"x-----x---------", "..x-x-x---------"};
const std::vector<std::string> kFunkRhythms{
    "x..x..x.x.x..x..", "..x-x..x-..x.x..", "x.xx..x...x.x-..", "x--x--x-..x.x..."};
const std::vector<std::string> kFunkCadences{"x..x..x---------", "x.x.x..x--------"};
const std::vector<std::string> kDanceRhythms{
    "x.x.x.x-x-x.x---", "x-.xx-.xx-.x--x-", "x---x.x.x---x.x.", "..x-x-x-..x-x-x-"};
const std::vector<std::string> kDanceCadences{"x-x-x-x-x-------", "x---x---x-------"};
} // namespace

SongStyle SongStyle::simple1() {
    SongStyle s;
    s.name = "Simple1";
    s.bpm = 112.0;
    s.scale = Scale::major(kC4);
    // Degrees count from 0, so in C major these are C, G, A minor and F. Four chords over 16 bars
    // play four times.
    s.progression = {{0}, {4}, {5}, {3}};
    s.lead = Patch::pulseLead();
    s.melody = {0, 9, 0.2, 0.9, kPopRhythms, kPopCadences};
    // The lead tonics here lie whole octaves above the scale's tonic. Another distance would put
    // the tune in a different key from the chords and bass.
    s.leadTonic = kC4 + kOctave;
    s.chords = Patch::pluck();
    s.chordRhythm = "x..x..x...x..x..";
    // Each x is followed by a rest, so a chord lasts one step and is held for 0.6 of it, about 80
    // ms at 112 bpm.
    s.chordGate = 0.6;
    s.arp = Patch::bell();
    // Each digit sits between beats, so none gets the accent of arpNotes().
    s.arpPattern = "..2...1...2...0.";
    s.bass = Patch::roundBass();
    s.bassLow = 36;
    s.bassStyle = BassStyle::Pop;
    s.groove = Groove::Pop;
    // The order is drums, bass, chords, lead, arp, reverb and echo in dB, then echo steps and
    // duck. Here the lead is 4 dB above the chords.
    s.mix = {-5.0, -7.0, -12.0, -8.0, -18.0, -17.0, -19.0, 3.0, 0.0};
    s.seed = 0x51A1;
    return s;
}

SongStyle SongStyle::simple2() {
    SongStyle s;
    s.name = "Simple2";
    s.bpm = 120.0;
    s.scale = Scale::major(kG4 - kOctave);
    s.progression = {{0}, {3}, {1}, {4}, {0}, {3}, {4}, {0}};
    s.lead = Patch::marimba();
    s.melody = {2, 11, 0.25, 0.95, kBounceRhythms, kPopCadences};
    s.leadTonic = kG4;
    s.leadGate = 0.7;
    s.chords = Patch::warmPad();
    s.chordLow = 55;
    s.chordHigh = 74;
    s.chordRhythm = "x-------x-------";
    s.chordGate = 0.95;
    s.arp = Patch::squareArp();
    s.arpPattern = "0.1.2.1.0.1.2.1.";
    s.arpOctave = 1;
    s.bass = Patch::roundBass();
    s.bassLow = 38;
    s.bassStyle = BassStyle::Bounce;
    s.groove = Groove::Bounce;
    s.drums.kickHz = 58.0;
    s.drums.snareHz = 210.0;
    s.drums.hatHz = 9000.0;
    s.mix = {-5.5, -7.0, -12.0, -7.5, -17.0, -17.0, -20.0, 2.0, 0.0};
    s.seed = 0x51A2;
    return s;
}

SongStyle SongStyle::chill1() {
    SongStyle s;
    s.name = "Chill1";
    s.bpm = 92.0;
    // Odd steps come 0.18 of a step late, about 29 ms at 92 bpm.
    s.swing = 0.18;
    s.scale = Scale::major(kF4 - kOctave);
    // The flag adds the seventh: in F major {3, true} stacks degrees 3, 5, 7 and 9, which are B
    // flat, D, F and A.
    s.progression = {{3, true}, {2, true}, {1, true}, {0, true}};
    s.lead = Patch::softSine();
    s.melody = {0, 9, 0.3, 0.85, kChillRhythms, kChillCadences};
    s.leadTonic = kF4 + kOctave;
    s.leadGate = 0.9;
    s.chords = Patch::ePiano();
    s.chordLow = 60;
    s.chordHigh = 79;
    s.chordRhythm = "x-----x---x-----";
    s.chordGate = 0.95;
    s.arp = Patch::bell();
    s.arpPattern = "........3.....2.";
    s.arpOctave = 1;
    s.bass = Patch::subBass();
    s.bassLow = 36;
    s.bassStyle = BassStyle::Chill;
    s.groove = Groove::Chill;
    s.drums.kickHz = 50.0;
    s.drums.kickDecay = 0.4;
    s.drums.kickClick = 0.15;
    s.drums.hatHz = 7000.0;
    s.drums.hatDecay = 0.035;
    s.mix = {-7.5, -7.0, -9.5, -9.0, -18.0, -14.0, -16.0, 3.0, 0.0};
    s.seed = 0xC111;
    return s;
}

SongStyle SongStyle::funky1() {
    SongStyle s;
    s.name = "Funky1";
    s.bpm = 104.0;
    s.swing = 0.08;
    // Dorian's raised sixth makes the chord on degree 3 major; in the minor scale it would be
    // minor.
    s.scale = Scale::dorian(kE4 - kOctave);
    s.progression = {{0, true}, {3, true}, {0, true}, {3, true}, {2, true}, {1, true}, {0, true}, {3, true}};
    s.lead = Patch::brassLead();
    s.melody = {0, 9, 0.25, 0.9, kFunkRhythms, kFunkCadences};
    s.leadTonic = kE4 + kOctave;
    s.leadGate = 0.75;
    s.chords = Patch::clav();
    s.chordLow = 57;
    s.chordHigh = 77;
    s.chordRhythm = "..x.x..x.x..x.x.";
    s.chordGate = 0.45;
    s.arp = Patch::organStab();
    s.arpPattern = "";
    s.bass = Patch::slapBass();
    s.bassLow = 33;
    s.bassStyle = BassStyle::Funk;
    s.groove = Groove::Funk;
    s.drums.kickHz = 56.0;
    s.drums.kickDecay = 0.25;
    s.drums.snareHz = 220.0;
    s.drums.snareNoise = 0.65;
    s.drums.snareDecay = 0.12;
    s.mix = {-5.0, -6.0, -10.5, -9.0, -30.0, -19.0, -20.0, 3.0, 0.0};
    s.seed = 0xF111;
    return s;
}

SongStyle SongStyle::dance1() {
    SongStyle s;
    s.name = "Dance1";
    s.bpm = 124.0;
    s.scale = Scale::minor(kA4 - kOctave);
    s.progression = {{0}, {5}, {2}, {6}};
    s.lead = Patch::pulseLead();
    s.lead.vibratoDepth = 0.08;
    s.melody = {0, 9, 0.2, 0.85, kDanceRhythms, kDanceCadences};
    s.leadTonic = kA4;
    s.leadGate = 0.7;
    s.chords = Patch::superSaw();
    s.chordLow = 57;
    s.chordHigh = 76;
    s.chordRhythm = "x-----x-x-----x-";
    s.chordGate = 0.85;
    s.arp = Patch::sawArp();
    // Groups of three against four-step beats move the accent through tones 0, 1, 2 and 0. The
    // last digit is 1, so the 0 that opens the next bar doesn't follow another 0.
    s.arpPattern = "0120120120120121";
    s.arpOctave = 1;
    s.bass = Patch::subBass();
    s.bassLow = 33;
    s.bassStyle = BassStyle::Offbeat;
    s.groove = Groove::House;
    s.drums.kickHz = 50.0;
    s.drums.kickPunchHz = 180.0;
    s.drums.kickDecay = 0.3;
    s.drums.kickClick = 0.5;
    s.drums.kickDrive = 0.8;
    // The final value turns on the side-chain: a kick pulls pads and bass down to about 0.45 of
    // their level.
    s.mix = {-4.5, -6.5, -11.0, -10.0, -14.0, -18.0, -19.0, 3.0, 0.55};
    s.seed = 0xDA01;
    return s;
}

SongStyle SongStyle::dance2() {
    SongStyle s;
    s.name = "Dance2";
    s.bpm = 128.0;
    s.scale = Scale::minor(kD4 - kOctave);
    s.progression = {{0}, {0}, {6}, {5}, {0}, {0}, {3}, {4}};
    s.lead = Patch::superSaw();
    s.lead.amp = {0.005, 0.2, 0.7, 0.1};
    s.melody = {2, 9, 0.15, 0.85, kDanceRhythms, kDanceCadences};
    s.leadTonic = kD4 + kOctave;
    s.leadGate = 0.6;
    s.chords = Patch::organStab();
    s.chordLow = 57;
    s.chordHigh = 74;
    // Stabs two steps after each beat, held for about 59 ms at 128 bpm with gate 0.5.
    s.chordRhythm = "..x...x...x...x.";
    s.chordGate = 0.5;
    s.arp = Patch::squareArp();
    s.arpPattern = "0.1.2.0.1.2.0.2.";
    s.arpOctave = 2;
    s.bass = Patch::reeseBass();
    s.bassLow = 31;
    s.bassStyle = BassStyle::Rolling;
    s.groove = Groove::Electro;
    s.drums.kickHz = 47.0;
    s.drums.kickPunchHz = 200.0;
    s.drums.kickDecay = 0.33;
    s.drums.kickClick = 0.6;
    s.drums.kickDrive = 1.2;
    s.drums.snareHz = 200.0;
    s.mix = {-4.0, -6.0, -11.0, -10.0, -16.0, -18.0, -20.0, 3.0, 0.7};
    s.seed = 0xDA02;
    return s;
}

SongStyle SongStyle::dance3() {
    SongStyle s;
    s.name = "Dance3";
    s.bpm = 122.0;
    s.scale = Scale::minor(kFSharp4 - kOctave);
    // These are F sharp minor, D, B minor and C sharp minor; the scale's unraised seventh keeps
    // the chord on degree 4 minor.
    s.progression = {{0}, {5}, {3}, {4}};
    s.lead = Patch::squareArp();
    s.lead.amp = {0.003, 0.2, 0.45, 0.1};
    s.lead.vibratoRate = 6.0;
    s.lead.vibratoDepth = 0.1;
    s.melody = {-2, 7, 0.25, 0.9, kDanceRhythms, kDanceCadences};
    s.leadTonic = kFSharp4 + kOctave;
    s.leadGate = 0.75;
    s.chords = Patch::warmPad();
    s.chords.amp = {0.05, 0.4, 0.8, 0.3};
    s.chordLow = 54;
    s.chordHigh = 73;
    s.chordRhythm = "x-------x-------";
    s.chordGate = 0.95;
    s.arp = Patch::bell();
    s.arpPattern = "0.2.1.2.0.2.1.3.";
    s.arpOctave = 1;
    s.bass = Patch::acidBass();
    s.bassLow = 30;
    s.bassStyle = BassStyle::Rolling;
    s.groove = Groove::Garage;
    s.drums.kickHz = 52.0;
    s.drums.kickPunchHz = 170.0;
    s.drums.kickDecay = 0.28;
    s.drums.kickDrive = 1.0;
    s.drums.tomHz = 140.0;
    s.mix = {-4.5, -6.5, -11.0, -10.0, -15.0, -17.0, -19.0, 3.0, 0.6};
    s.seed = 0xDA03;
    return s;
}

} // namespace roomie
