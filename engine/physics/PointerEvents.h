#pragma once
// Internal to engine/physics: the primary pointer's events on colliders, decided once a frame from a
// ray out of the main camera, in the order docs/lifecycle.md gives for colliders and UI alike: exit
// and enter as the collider under the pointer changes; down (pressed over a collider); drag (every
// later frame while held, to the collider that got the down); up (released, to the collider that got
// the down), then up-as-button (released over that same collider). A pointer captured by the user
// interface is over no collider.
// Hooks go to the active, enabled behaviours of the collider's object, and only while the collider
// itself is enabled and active.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace roomie {

class Behaviour;
class Collider;
class PhysicsWorld;

class PointerEvents {
public:
    void Update(PhysicsWorld& physics);

private:
    using Hook = void (*)(Behaviour&);
    Collider* colliderUnderPointer(PhysicsWorld& physics, Vector2 position) const;
    static void send(Collider* collider, Hook hook);

    Ref<Collider> hover_;
    Ref<Collider> press_;
    bool pressing_ = false;
    bool seen_ = false;  // the pointer has shown up at least once
    Vector2 lastPosition_{0, 0};
};

}  // namespace roomie
