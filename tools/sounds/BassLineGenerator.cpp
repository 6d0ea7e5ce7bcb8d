/*
 * Turns a chord per bar into a single-voice bass line. For each bar, compose() takes a rhythm from
 * pattern(), whose hits name a chord tone rather than a pitch, and pitch() resolves that tone
 * against the current and the following chord. Roots are first folded into one octave by
 * rootMidi(), and the other tones are measured from there. The random generator affects velocity
 * only, so notes and rhythm depend just on scale, style, register and chords.
 */
#include "BassLineGenerator.h"

#include <cstdlib>
#include <utility>

namespace roomie {

namespace {
constexpr int kStepsPerBar = 16;
constexpr int kOctave = 12;              // semitones
constexpr double kHumanVelocity = 0.06;  // random velocity spread
} // namespace

BassLineGenerator::BassLineGenerator(Scale scale, int lowMidi, BassStyle style, std::uint64_t seed)
    : scale_(std::move(scale)), lowMidi_(lowMidi), style_(style), rng_(seed) {}

// Moves the root by whole octaves into lowMidi_ to lowMidi_ + 11. With lowMidi_ at 36, a root of
// 60 drops to 48 and then to 36, since 48 is already outside the window.
int BassLineGenerator::rootMidi(int degree) const {
    int m = scale_.midi(degree);
    while (m < lowMidi_) {
        m += kOctave;
    }
    while (m >= lowMidi_ + kOctave) {
        m -= kOctave;
    }
    return m;
}

int BassLineGenerator::pitch(Pick pick, const Chord& chord, const Chord& next) const {
    const int root = rootMidi(chord.degree);
    switch (pick) {
    case Pick::Root:
        return root;
    case Pick::Fifth:
        // The interval is taken between two unfolded scale notes and added to the folded root.
        // Folding the fifth by itself could put it below the root.
        return root + (scale_.midi(chord.degree + 4) - scale_.midi(chord.degree));
    case Pick::Octave:
        return root + kOctave;
    case Pick::Seventh:
        return root + (scale_.midi(chord.degree + 6) - scale_.midi(chord.degree));
    case Pick::Approach: {
        // A scale step above or below the next root, whichever is closer to this root.
        const int target = rootMidi(next.degree);
        const int below = target - (scale_.midi(next.degree) - scale_.midi(next.degree - 1));
        const int above = target + (scale_.midi(next.degree + 1) - scale_.midi(next.degree));
        // Ties go to the lower note. In C major with roots from 36, going from A (45) to F (41)
        // compares E (40) with G (43); G is 2 away against 5, so the line passes through 43.
        return std::abs(below - root) <= std::abs(above - root) ? below : above;
    }
    }
    return root;
}

// Steps count from 0 to 15 within the bar. In each table a hit ends no later than the next one
// starts, and the last ends before the bar line, so notes do not overlap; keep that when editing
// lengths. Bars count from 0, so `odd` marks the second bar of each pair.
std::vector<BassLineGenerator::Hit> BassLineGenerator::pattern(int bar) const {
    const bool odd = bar % 2 == 1;
    switch (style_) {
    case BassStyle::Pop:
        return {{0, 2.5, Pick::Root, 1.0}, {3, 1.5, Pick::Root, 0.7}, {6, 1.5, Pick::Root, 0.8},
                {8, 2.5, Pick::Fifth, 0.9}, {11, 1.0, Pick::Root, 0.7}, {12, 1.5, Pick::Octave, 0.85},
                {14, 1.5, odd ? Pick::Approach : Pick::Fifth, 0.8}};
    case BassStyle::Bounce:
        return {{0, 1.4, Pick::Root, 1.0}, {2, 1.2, Pick::Octave, 0.75}, {4, 1.4, Pick::Root, 0.9},
                {6, 1.2, Pick::Octave, 0.75}, {8, 1.4, Pick::Fifth, 0.9}, {10, 1.2, Pick::Octave, 0.75},
                {12, 1.4, Pick::Root, 0.9}, {14, 1.2, Pick::Approach, 0.8}};
    case BassStyle::Chill:
        return {{0, 5.5, Pick::Root, 1.0}, {6, 1.8, Pick::Fifth, 0.75}, {8, 3.5, Pick::Octave, 0.8},
                {12, 1.8, Pick::Seventh, 0.7}, {14, 1.8, Pick::Approach, 0.75}};
    case BassStyle::Funk:
        if (odd) {
            return {{0, 1.5, Pick::Root, 1.0}, {3, 0.5, Pick::Root, 0.45}, {4, 0.8, Pick::Octave, 0.9},
                    {6, 1.0, Pick::Root, 0.8}, {8, 0.6, Pick::Seventh, 0.85}, {10, 1.0, Pick::Octave, 0.9},
                    {11, 0.5, Pick::Fifth, 0.5}, {12, 0.8, Pick::Fifth, 0.85}, {14, 1.0, Pick::Approach, 0.9}};
        }
        return {{0, 1.5, Pick::Root, 1.0}, {3, 0.5, Pick::Root, 0.45}, {4, 0.8, Pick::Octave, 0.9},
                {7, 1.0, Pick::Root, 0.8}, {9, 0.5, Pick::Root, 0.45}, {10, 1.0, Pick::Octave, 0.9},
                {12, 0.8, Pick::Fifth, 0.8}, {13, 0.5, Pick::Root, 0.5}, {14, 1.5, Pick::Octave, 0.85}};
    case BassStyle::Offbeat:
        return {{2, 1.6, Pick::Root, 1.0}, {6, 1.6, Pick::Root, 0.95}, {10, 1.6, Pick::Root, 1.0},
                {14, 1.6, odd ? Pick::Octave : Pick::Root, 0.95}};
    case BassStyle::Rolling: {
        std::vector<Hit> hits;
        for (int beat = 0; beat < 4; ++beat) {
            // Step 0 of each beat stays silent, and the middle of the three hits is the loudest.
            hits.push_back({beat * 4 + 1, 0.8, Pick::Root, 0.75});
            hits.push_back({beat * 4 + 2, 0.8, Pick::Root, 1.0});
            hits.push_back({beat * 4 + 3, 0.8, beat == 3 && odd ? Pick::Octave : Pick::Root, 0.8});
        }
        return hits;
    }
    }
    return {};
}

std::vector<Note> BassLineGenerator::compose(const std::vector<Chord>& bars) {
    std::vector<Note> out;
    const int count = static_cast<int>(bars.size());
    for (int bar = 0; bar < count; ++bar) {
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        // The last bar leads back to the first, so an Approach note also fits when the line loops.
        // With no bars the loop does not run and the modulo by zero is never reached.
        const Chord& next = bars[static_cast<std::size_t>((bar + 1) % count)];
        for (const Hit& h : pattern(bar)) {
            // Each hit uses one random draw, so adding or dropping a hit shifts the velocities of
            // those after it. A draw of 0.5 turns 1.0 into 0.97. A second compose() call carries
            // on from the generator's current state.
            const double velocity = h.velocity * (1.0 - kHumanVelocity * rng_.uniform());
            out.push_back({static_cast<double>(bar * kStepsPerBar + h.step), h.length,
                           static_cast<double>(pitch(h.pick, chord, next)), velocity});
        }
    }
    return out;
}

} // namespace roomie
