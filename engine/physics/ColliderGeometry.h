#pragma once
// The solid a collider stands for, already scaled to world units. Colliders describe themselves with
// it; the physics world turns it into the physics library's shape.
#include "engine/core/Math.h"

namespace roomie {

struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box, world units
    float radius = 0.5f;                    // sphere and capsule, world units
    float height = 2;                       // capsule, end to end, world units
    int axis = 1;                           // capsule: 0 = x, 1 = y, 2 = z of the object

    bool operator==(const ColliderGeometry&) const = default;
    // Cubic world units; shares a body's mass among its colliders.
    float Volume() const;
};

}  // namespace roomie
