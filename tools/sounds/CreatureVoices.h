#pragma once

#include "Clip.h"
#include "Rng.h"

namespace roomie {

// The character's voice: playful vocal sounds for each emotion (never words), and the
// little grunts it makes when hit.
class CreatureVoices {
public:
    static Clip happy(Rng& rng);
    static Clip laugh(Rng& rng);
    static Clip surprised(Rng& rng);
    static Clip angry(Rng& rng);
    static Clip sad(Rng& rng);
    static Clip dizzy(Rng& rng);
    static Clip hitHead(Rng& rng);
    static Clip hitBody(Rng& rng);

    static constexpr double kTractScale = 1.45; // formants of a small creature, not an adult
};

} // namespace roomie
