#pragma once
// The 3D physics of the running world, over Bullet. Added to the World by AddEngineSystems, after the
// input system and the UI. Each frame start it decides the pointer events on colliders; each physics step it
// syncs static and kinematic colliders from their transforms (scale included), steps 0.02 s, writes
// simulated bodies back, then calls collision-begin and trigger enter/exit hooks. A time scale of 0
// runs no step, so everything stands still.
//
// Game code reaches it through the Physics facade; colliders, bodies and joints register themselves
// while they are enabled and active.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace roomie {

class BodyState;
class Collider;
class Joint;
class RigidBody;

class PhysicsWorld : public EngineSystem {
public:
    static inline const Vector3 kDefaultGravity{0, -9.81f, 0};  // metres per second squared

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current World's physics, or null when it has none.
    static PhysicsWorld* Current();

    Vector3 gravity() const;
    // Wakes every simulated body so that floating ones fall once gravity returns.
    void gravity(Vector3 metresPerSecondSquared);

    // Queries see transforms as they stood at the first query of the frame or the last physics step.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers);
    // Colliders overlapping the ball, each once, in the order found.
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, QueryTriggers triggers);

    int bodyCount() const;
    int colliderCount() const;

    void OnFrameStart() override;
    void OnFixedStep(float seconds) override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    void Register(Joint& j);
    void Unregister(Joint& j);
    // The body's Bullet state with every pending change applied; null when it is not registered.
    BodyState* Ensure(RigidBody& b);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace roomie
