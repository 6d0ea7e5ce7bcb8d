#pragma once
// One live particle, in world space.
#include "engine/core/Math.h"

namespace roomie {

struct Particle {
    Vector3 position{0, 0, 0};  // world units
    Vector3 velocity{0, 0, 0};  // metres per second
    float age = 0;              // seconds since birth
    float lifetime = 1;         // seconds
    float size = 0.1f;          // world units across at birth
    float rotation = 0;         // degrees in the view plane
    float rotationSpeed = 0;    // degrees per second
    int frame = 0;              // cell of the emitter's atlas
    Color tint{1, 1, 1, 1};     // times the colour over life
};

}  // namespace roomie
