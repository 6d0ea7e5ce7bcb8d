#pragma once

#include "Clip.h"
#include "Rng.h"

namespace roomie {

// Sounds of the room's props landing and breaking.
class PropSounds {
public:
    // `variant` 0..2: cushion, pillow, ball.
    static Clip impactSoft(Rng& rng, int variant);
    // `variant` 0..1: cardboard box, wooden crate.
    static Clip impactHard(Rng& rng, int variant);
    static Clip bomb(Rng& rng);
};

} // namespace roomie
