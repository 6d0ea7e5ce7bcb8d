/*
 * Chooses concrete notes for a chord sequence, one bar at a time. For each chord, candidates()
 * lists the inversions and octaves that fit the register, and voice() keeps the one nearest to the
 * voicing chosen just before. The choice is greedy: earlier bars are not revisited, so changing
 * one chord can alter all that follow.
 */
#include "ChordVoicer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace roomie {

namespace {
constexpr int kOctave = 12;
constexpr int kOctavesToTry = 4;
} // namespace

ChordVoicer::ChordVoicer(Scale scale, int lowMidi, int highMidi)
    : scale_(std::move(scale)), low_(lowMidi), high_(highMidi) {}

std::vector<std::vector<int>> ChordVoicer::candidates(const Chord& chord) const {
    const auto degrees = scale_.chordDegrees(chord);
    std::vector<std::vector<int>> out;
    for (std::size_t inversion = 0; inversion < degrees.size(); ++inversion) {
        std::vector<int> stacked;
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            int m = scale_.midi(degrees[(inversion + i) % degrees.size()]);
            // Lifts each note above the one before, keeping the stack strictly ascending. For C E
            // G, inversion 1 gives 64, 67, and then 60 becomes 72.
            while (!stacked.empty() && m <= stacked.back()) {
                m += kOctave;
            }
            stacked.push_back(m);
        }
        for (int shift = -kOctavesToTry; shift <= kOctavesToTry; ++shift) {
            std::vector<int> v = stacked;
            for (int& m : v) {
                m += shift * kOctave;
            }
            // As the notes ascend, checking the lowest and highest covers those between.
            if (v.front() >= low_ && v.back() <= high_) {
                out.push_back(v);
            }
        }
    }
    return out;
}

int ChordVoicer::distance(const std::vector<int>& a, const std::vector<int>& b) {
    int d = 0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        d += std::abs(a[i] - b[i]);
    }
    // Voices pair up from the bottom, and each unpaired one costs 6. From 60 64 67 to 60 65 69 the
    // distance is 0 + 1 + 2 = 3.
    return d + kOctave * static_cast<int>(std::max(a.size(), b.size()) - n) / 2;
}

std::vector<std::vector<int>> ChordVoicer::voice(const std::vector<Chord>& bars) const {
    std::vector<std::vector<int>> out;
    const int centre = (low_ + high_) / 2;
    for (const Chord& chord : bars) {
        const auto options = candidates(chord);
        if (options.empty()) {
            // An empty voicing keeps the result in step with the bars. The chord after it is
            // placed afresh, like the first one.
            out.push_back({});
            continue;
        }
        std::vector<int> best = options.front();
        int bestScore = std::numeric_limits<int>::max();
        for (const auto& v : options) {
            int score = 0;
            // With nothing to move from, the voicing whose average lies nearest the middle of the
            // register wins.
            if (out.empty() || out.back().empty()) {
                int sum = 0;
                for (int m : v) {
                    sum += m;
                }
                score = std::abs(sum / static_cast<int>(v.size()) - centre);
            } else {
                score = distance(v, out.back());
            }
            // Strictly less, so on a tie the earlier candidate stays: the lower inversion number
            // first, then the lower octave.
            if (score < bestScore) {
                best = v;
                bestScore = score;
            }
        }
        out.push_back(best);
    }
    return out;
}

} // namespace roomie
