#pragma once
// One hit of a ray cast. The pointers stay valid until their objects are destroyed; keep none of them
// across frames.
#include "engine/core/Math.h"

namespace roomie {

class Collider;
class RigidBody;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the collider's body; null for a static collider
    Vector3 point{0, 0, 0};          // world
    Vector3 normal{0, 1, 0};         // unit, world, of the surface that was hit
    float distance = 0;              // world units from the ray's origin
};

}  // namespace roomie
