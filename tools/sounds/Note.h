#pragma once

namespace roomie {

// A note of a composed part; time is counted in sixteenth-note steps from the top of the loop.
struct Note {
    double step = 0.0;
    double length = 1.0;   // steps
    double midi = 60.0;
    double velocity = 1.0; // 0..1
};

// A chord named by the scale degree of its root (0 = tonic), stacked in thirds.
struct Chord {
    int degree = 0;
    bool seventh = false;
};

} // namespace roomie
