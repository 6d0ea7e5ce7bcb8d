#pragma once

#include "Clip.h"
#include "Rng.h"

namespace roomie {

// Body sounds of the character: jumps, falls and the boxing-glove hits.
class CharacterSounds {
public:
    static Clip jump(Rng& rng);
    static Clip fall(Rng& rng);
    // `variant` 0..2 changes the weight and brightness of the glove.
    static Clip punch(Rng& rng, int variant);
    static Clip miss(Rng& rng);
    static Clip crack(Rng& rng);
    // A soft body thud, shared with the hit voices.
    static Clip thud(Rng& rng, double hz, double weight);
};

} // namespace roomie
