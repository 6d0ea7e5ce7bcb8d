#pragma once

#include "Clip.h"
#include "Rng.h"

namespace roomie {

// The stick mini-game: a growing stick, landings, scoring and the fall.
class StickSounds {
public:
    // Seamless loop while the stick grows: an endlessly rising tone with a ratchet scrape.
    static Clip grow(Rng& rng);
    static Clip land(Rng& rng);
    static Clip score(Rng& rng);
    static Clip fall(Rng& rng);
    static Clip dead(Rng& rng);
    static Clip gameOver(Rng& rng);
    static Clip coin(Rng& rng);
    static Clip click(Rng& rng);

    static constexpr double kGrowLoopSeconds = 1.0;
    static constexpr double kGrowPeakDb = -5.0; // dBFS: it plays for a while, keep it lower
};

} // namespace roomie
