#pragma once
// A number of particles an emitter gives off at once, at a time into its cycle.
#include "engine/reflect/Reflector.h"

namespace roomie {

struct ParticleBurst {
    ROOMIE_REFLECT(ParticleBurst)

    float time = 0;  // seconds from the start of the cycle
    int count = 10;  // particles
};

}  // namespace roomie
