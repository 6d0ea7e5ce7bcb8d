#pragma once

#include "Chord.h"
#include "Scale.h"

#include <vector>

namespace roomie {

// Picks an inversion for every chord inside a register so voices move as little as possible.
class ChordVoicer {
public:
    ChordVoicer(Scale scale, int lowMidi, int highMidi);

    std::vector<std::vector<int>> voice(const std::vector<Chord>& bars) const;

private:
    std::vector<std::vector<int>> candidates(const Chord& chord) const;
    static int distance(const std::vector<int>& a, const std::vector<int>& b);

    Scale scale_;
    int low_;
    int high_;
};

} // namespace roomie
