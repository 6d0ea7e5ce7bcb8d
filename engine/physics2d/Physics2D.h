#pragma once
// The game's door to the 2D physics. Without a 2D world, gravity reads its default.
#include "engine/core/Math.h"

namespace roomie {

class Physics2D {
public:
    // World units per second squared.
    static Vector2 gravity();
    static void gravity(Vector2 unitsPerSecondSquared);
};

}  // namespace roomie
