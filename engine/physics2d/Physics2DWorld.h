#pragma once
// The 2D physics of the running world, over Box2D, in world units on the x-y plane. Each physics step
// it moves static and kinematic colliders to their transforms, steps 0.02 s, writes dynamic bodies
// back, then calls trigger enter/exit hooks (OnTriggerEnter2D / OnTriggerExit2D with the other
// collider) for every pair in which at least one collider is a trigger and the two overlap.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace roomie {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld : public EngineSystem {
public:
    static inline const Vector2 kDefaultGravity{0, -9.81f};  // world units per second squared

    Physics2DWorld();
    ~Physics2DWorld() override;

    static Physics2DWorld* Current();

    Vector2 gravity() const;
    void gravity(Vector2 unitsPerSecondSquared);
    int colliderCount() const;

    void OnFixedStep(float seconds) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& b);
    void Unregister(Rigidbody2D& b);
    Vector2 VelocityOf(const Rigidbody2D& b);
    void SetVelocity(Rigidbody2D& b, Vector2 v);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace roomie
