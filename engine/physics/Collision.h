#pragma once
// What a behaviour learns when one of its object's colliders starts touching another. Seen from the
// receiving object: `collider` is the other one. Read it inside the hook; keep no pointers from it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace roomie {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    Ref<Collider> collider;         // the other collider
    Ref<RigidBody> rigidbody;       // the other collider's body; none for a static collider
    // Newton seconds the contact applied to the receiving object in the impact: this step, plus the
    // next when the solver began stopping the approach a step before the surfaces met.
    Vector3 impulse{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0};  // metres per second, the other's velocity minus the receiver's, before the step
    Vector3 point{0, 0, 0};         // a world point of the contact
    Vector3 normal{0, 1, 0};        // unit, from the other collider towards the receiver
    int contactCount = 0;

    SceneObject* gameObject() const;  // the other collider's object
};

}  // namespace roomie
