/*
 * Writes a melody bar by bar over a list of chords. For each bar compose gets a motif, a rhythm
 * string plus one scale degree per note, either new from invent or moved from an earlier chord by
 * refit, and emit turns it into timed notes. The last pitch, the line's direction and the random
 * generator carry over between bars, so changing the order or number of draws alters the notes
 * that follow.
 */
#include "MelodyGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace roomie {

namespace {
constexpr int kStepsPerBar = 16;
constexpr int kSectionBars = 4;
constexpr int kStrongStep = 8;         // steps 0 and 8 carry the harmony
constexpr int kLongNote = 4;           // steps; long notes also land on chord tones
constexpr double kTurnChance = 0.3;    // a running line changes direction
constexpr double kVariationChance = 0.35;
constexpr double kRepeatChance = 0.25;   // a strong beat may repeat the previous note
constexpr double kAccent = 1.0;
constexpr double kOffAccent = 0.82;

struct Span {
    int start;
    int length;
};

// An 'x' opens a span and '-' lengthens the latest one, so "x--.x-" gives {0, 3} and {4, 2}; a '-'
// before the first 'x' counts as rest.
std::vector<Span> spans(const std::string& rhythm) {
    std::vector<Span> out;
    for (int i = 0; i < static_cast<int>(rhythm.size()); ++i) {
        if (rhythm[static_cast<std::size_t>(i)] == 'x') {
            out.push_back({i, 1});
        } else if (rhythm[static_cast<std::size_t>(i)] == '-' && !out.empty()) {
            ++out.back().length;
        }
    }
    return out;
}
} // namespace

// previous_ starts mid-range, at 4 for degrees 0 to 9. It reads settings_, not the moved-from
// argument, so settings_ has to stay declared before it.
MelodyGenerator::MelodyGenerator(Scale scale, MelodySettings settings, std::uint64_t seed)
    : scale_(std::move(scale)), settings_(std::move(settings)), rng_(seed),
      previous_((settings_.lowDegree + settings_.highDegree) / 2) {}

// Moves by whole octaves to keep the note's place in the scale: with seven notes and a range of 0
// to 9, 11 becomes 4 and -2 becomes 5. The range must span at least one octave for both limits to
// hold.
int MelodyGenerator::fold(int degree) const {
    const int n = scale_.size();
    while (degree > settings_.highDegree) {
        degree -= n;
    }
    while (degree < settings_.lowDegree) {
        degree += n;
    }
    return degree;
}

// The strict comparison in a rising scan gives the lower of two equally near chord tones. With no
// chord tone in range, the target comes back unchanged.
int MelodyGenerator::chordToneNear(int target, const Chord& chord) const {
    int best = target;
    int bestDistance = std::numeric_limits<int>::max();
    for (int d = settings_.lowDegree; d <= settings_.highDegree; ++d) {
        const int distance = std::abs(d - target);
        if (scale_.isChordTone(d, chord) && distance < bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

int MelodyGenerator::strongNote(int from, const Chord& chord) {
    // Aim a step or two along the line; repeat the same note only now and then.
    int target = from + direction_ * (1 + rng_.below(2));
    if (target > settings_.highDegree || target < settings_.lowDegree) {
        // At the edge the line turns and draws a new step: from 8 going up, a target of 10 becomes
        // 7 or 6.
        direction_ = -direction_;
        target = from + direction_ * (1 + rng_.below(2));
    }
    int degree = chordToneNear(target, chord);
    if (degree == from && !rng_.chance(kRepeatChance)) {
        degree = chordToneNear(target + direction_, chord);
    }
    return degree;
}

int MelodyGenerator::homeNear(int target) const {
    const int n = scale_.size();
    int best = target;
    int bestDistance = std::numeric_limits<int>::max();
    for (int d = settings_.lowDegree; d <= settings_.highDegree; ++d) {
        // Multiples of the scale size are the tonic in some octave. Seven notes and a range of 0
        // to 9 offer 0 and 7, and a target of 4 picks 7.
        if ((d % n + n) % n == 0 && std::abs(d - target) < bestDistance) {
            best = d;
            bestDistance = std::abs(d - target);
        }
    }
    return best;
}

int MelodyGenerator::passingNote(int from) {
    if (rng_.chance(kTurnChance)) {
        direction_ = -direction_;
    }
    const int size = rng_.chance(settings_.leapChance) ? 2 + rng_.below(2) : 1;
    int next = from + direction_ * size;
    if (next > settings_.highDegree || next < settings_.lowDegree) {
        direction_ = -direction_;
        next = from + direction_ * size;
    }
    return std::clamp(next, settings_.lowDegree, settings_.highDegree);
}

// The list must not be empty: below() would give 0 and there would be no entry to return.
const std::string& MelodyGenerator::pickRhythm(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(rng_.below(static_cast<int>(from.size())))];
}

MelodyGenerator::Motif MelodyGenerator::invent(const std::string& rhythm, const Chord& chord, Ending ending) {
    Motif motif{rhythm, {}};
    const auto notes = spans(rhythm);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool strong = notes[i].start % kStrongStep == 0 || notes[i].length >= kLongNote;
        int degree = strong ? strongNote(previous_, chord) : passingNote(previous_);
        // The ending replaces a degree that was already drawn, so its random draws and any turn of
        // direction still count.
        if (i + 1 == notes.size() && ending != Ending::None) {
            degree = ending == Ending::Home ? homeNear(previous_) : chordToneNear(previous_, chord);
        }
        motif.degrees.push_back(degree);
        previous_ = degree;
    }
    return motif;
}

MelodyGenerator::Motif MelodyGenerator::refit(const Motif& motif, const Chord& from, const Chord& to, Ending ending) {
    Motif out{motif.rhythm, {}};
    const auto notes = spans(motif.rhythm);
    const int shift = to.degree - from.degree;
    // Takes the shorter way round: on a seven-note scale, going from chord degree 0 to 5 moves the
    // motif down 2 instead of up 5.
    const int octaveShift = shift > 3 ? -scale_.size() : (shift < -3 ? scale_.size() : 0);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        int degree = fold(motif.degrees[i] + shift + octaveShift);
        const bool strong = notes[i].start % kStrongStep == 0 || notes[i].length >= kLongNote;
        if (strong) {
            degree = chordToneNear(degree, to);
        } else if (rng_.chance(kVariationChance)) {
            degree = passingNote(degree);
        }
        if (i + 1 == notes.size() && ending != Ending::None) {
            degree = ending == Ending::Home ? homeNear(degree) : chordToneNear(degree, to);
        }
        out.degrees.push_back(degree);
        // Lets a bar invented next continue from the refitted note.
        previous_ = degree;
    }
    return out;
}

void MelodyGenerator::emit(const Motif& motif, int bar, std::vector<Note>& out) {
    const auto notes = spans(motif.rhythm);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double accent = notes[i].start % 4 == 0 ? kAccent : kOffAccent;
        // Step 6 of bar 2 starts at 38, and being off the beat it turns a velocity of 0.9 into
        // 0.738.
        out.push_back({static_cast<double>(bar * kStepsPerBar + notes[i].start), static_cast<double>(notes[i].length),
                       static_cast<double>(scale_.midi(motif.degrees[i])), settings_.velocity * accent});
    }
}

std::vector<Note> MelodyGenerator::compose(const std::vector<Chord>& bars) {
    std::vector<Note> out;
    Motif first{};
    Motif second{};
    Motif bridge{};
    Chord firstChord{};
    Chord secondChord{};
    Chord bridgeChord{};
    const int count = static_cast<int>(bars.size());
    for (int bar = 0; bar < count; ++bar) {
        const int section = bar / kSectionBars;
        const int inSection = bar % kSectionBars;
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        const bool last = bar == count - 1;
        const bool bSection = section % 4 == 2;
        // In eight bars, bar 3 ends open and bar 7 on the tonic; in a tune of four, bar 3 is the
        // last and goes home.
        const Ending ending = inSection == kSectionBars - 1 ? (last || section % 2 == 1 ? Ending::Home : Ending::Open)
                                                            : Ending::None;
        Motif motif;
        if (ending != Ending::None) {
            motif = invent(pickRhythm(settings_.cadenceRhythms), chord, ending);
        } else if (bSection) {
            // Every B section invents its own bridge, which its next two bars reuse.
            if (inSection == 0) {
                bridge = invent(pickRhythm(settings_.rhythms), chord, Ending::None);
                bridgeChord = chord;
                motif = bridge;
            } else {
                motif = refit(bridge, bridgeChord, chord, Ending::None);
            }
        } else if (section == 0 && inSection == 0) {
            first = invent(pickRhythm(settings_.rhythms), chord, Ending::None);
            firstChord = chord;
            motif = first;
        } else if (section == 0 && inSection == 1) {
            second = invent(pickRhythm(settings_.rhythms), chord, Ending::None);
            secondChord = chord;
            motif = second;
        } else if (inSection == 1) {
            motif = refit(second, secondChord, chord, Ending::None);
        } else {
            motif = refit(first, firstChord, chord, Ending::None);
        }
        emit(motif, bar, out);
    }
    return out;
}

} // namespace roomie
