#pragma once

#include "DrumKit.h"

#include <string>
#include <vector>

namespace roomie {

enum class Groove { Pop, Bounce, Chill, Funk, House, Electro, Garage };

struct DrumHit {
    int step = 0;       // within the bar
    Drum drum = Drum::Kick;
    double velocity = 1.0;
};

// One-bar drum grooves written as step strings, with turnarounds at the end of every
// fourth bar and a bigger fill (and a crash after it) every eighth.
class DrumPattern {
public:
    explicit DrumPattern(Groove groove);

    std::vector<DrumHit> bar(int index, int totalBars) const;
    // Steps (within a bar) where the kick plays in the main groove, for side-chain ducking.
    std::vector<int> kickSteps() const;

private:
    struct Lane {
        Drum drum;
        std::string steps; // 'X' accent, 'x' normal, 'g' ghost, '.' silent
    };

    static void addLane(const Lane& lane, std::vector<DrumHit>& out);
    std::vector<Lane> mainLanes(int index) const;
    std::vector<Lane> fillLanes(bool big) const;

    Groove groove_;
};

} // namespace roomie
