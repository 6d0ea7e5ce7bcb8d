#pragma once
// A simulated or kinematic body. Simulated bodies move by forces, gravity and contacts and write their
// pose to the transform after each physics step; kinematic ones follow their transform and push
// simulated ones out of the way. Its shape is made of the colliders on its object and on children
// that have no body of their own; the centre of mass sits at their volume-weighted centre.
// Settings may change at any time and take effect at the next physics update.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class BodyState;

enum class ForceMode {
    Force,           // newtons, over the next physics step
    Acceleration,    // metres per second squared, over the next physics step, mass ignored
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, mass ignored
};
// Axes frozen by `constraints`, in world space; combine with |.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class RigidBody : public Behaviour {
    ROOMIE_REFLECT(RigidBody)

    float mass() const { return mass_; }  // kilograms
    void mass(float kilograms) { mass_ = kilograms; }
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool on) { isKinematic_ = on; }
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on) { useGravity_ = on; }
    // Linear damping: each step the velocity is divided by (1 + drag × step time).
    float drag() const { return drag_; }
    void drag(float perSecond) { drag_ = perSecond; }
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float perSecond) { angularDrag_ = perSecond; }
    int constraints() const { return constraints_; }
    void constraints(int flags) { constraints_ = flags; }

    // Metres per second, of the centre of mass.
    Vector3 velocity() const;
    void velocity(Vector3 metresPerSecond);
    // Radians per second about the world axes.
    Vector3 angularVelocity() const;
    void angularVelocity(Vector3 radiansPerSecond);
    Vector3 worldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();

    // Forces act at the centre of mass; a kinematic body ignores them all.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // A blast from `centre`: see ExplosionForce. Applies nothing outside the radius.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    // The blast on a body whose centre of mass is at `bodyCentre`: magnitude force × (1 − d / radius),
    // d = distance from `centre` to the body's centre (full force at any distance when radius is 0, none
    // at or past the radius); direction from the apparent centre, `centre` lowered by upwardsModifier
    // units, to the body's centre (straight up when they coincide).
    static Vector3 ExplosionForce(Vector3 bodyCentre, float force, Vector3 centre, float radius,
                                  float upwardsModifier);

private:
    friend class PhysicsWorld;
    friend class BodyState;
    BodyState* state() const;  // the body in the physics world, built if needed; null without one

    float mass_ = 1;             // kilograms
    float drag_ = 0;             // per second
    float angularDrag_ = 0.05f;  // per second
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = FreezeNone;
    Vector3 pendingVelocity_{0, 0, 0};         // metres per second, kept while outside a physics world
    Vector3 pendingAngularVelocity_{0, 0, 0};  // radians per second, the same
    BodyState* state_ = nullptr;               // set while registered with a physics world

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::ForceMode, Force, Acceleration, Impulse, VelocityChange)
