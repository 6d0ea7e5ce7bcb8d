#pragma once

namespace roomie {

// A chord named by the scale degree of its root (0 = tonic), stacked in thirds.
struct Chord {
    int degree = 0;
    bool seventh = false;
};

} // namespace roomie
