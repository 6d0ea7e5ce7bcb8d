#pragma once

namespace roomie {

// A note of a composed part; time is counted in sixteenth-note steps from the top of the loop.
struct Note {
    double step = 0.0;
    double length = 1.0;   // steps
    double midi = 60.0;
    double velocity = 1.0; // 0..1
};

} // namespace roomie
