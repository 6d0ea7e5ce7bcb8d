/*
 * Passes velocity, force and torque calls on to the body's Bullet object. Enabling registers the
 * component with the current physics world and disabling unregisters it; in between, calls reach
 * Bullet through state(). Without a state, velocities wait in the pending fields, while forces are
 * dropped. Force calls skip kinematic bodies and wake the others.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

constexpr float kCoincident = 1e-6f;  // metres; a body this close to a blast's centre is blown straight up

// Falls back to 0.02 s when no World is current. AddTorque uses it to turn an acceleration into a
// velocity change: 10 rad/s² adds 0.2 rad/s.
float stepSeconds() {
    World* w = World::CurrentOrNull();
    return w ? w->time().fixedDeltaTime : 0.02f;
}

}  // namespace

void RigidBody::Reflect(Reflector<RigidBody>& r) {
    r.field("mass", &RigidBody::mass_);
    r.field("drag", &RigidBody::drag_);
    r.field("angularDrag", &RigidBody::angularDrag_);
    r.field("useGravity", &RigidBody::useGravity_);
    r.field("isKinematic", &RigidBody::isKinematic_);
    r.field("constraints", &RigidBody::constraints_);
    // As properties, reflected writes run the setter and so reach a live Bullet body, not just the
    // pending field.
    r.property("velocity", &RigidBody::velocity, &RigidBody::velocity);
    r.property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::angularVelocity);
    r.method("AddForce", static_cast<void (RigidBody::*)(Vector3, ForceMode)>(&RigidBody::AddForce));
    r.method("WakeUp", &RigidBody::WakeUp);
}

void RigidBody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void RigidBody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
}

// Tests state_ first, so an unregistered body is never built. Ensure may build, so even a const
// getter such as velocity() can trigger that work.
BodyState* RigidBody::state() const {
    if (!state_) return nullptr;
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Ensure(const_cast<RigidBody&>(*this)) : nullptr;
}

Vector3 RigidBody::velocity() const {
    const BodyState* s = state();
    return s ? FromBullet(s->bullet().getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::velocity(Vector3 v) {
    // Stored even when a Bullet body exists; the getter then reads Bullet, so this copy can lag
    // behind the simulation.
    pendingVelocity_ = v;
    if (BodyState* s = state()) {
        s->bullet().setLinearVelocity(ToBullet(v));
        // Setting a velocity alone does not wake a sleeping Bullet body, which would stay put.
        s->bullet().activate(true);
    }
}

Vector3 RigidBody::angularVelocity() const {
    const BodyState* s = state();
    return s ? FromBullet(s->bullet().getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::angularVelocity(Vector3 w) {
    pendingAngularVelocity_ = w;
    if (BodyState* s = state()) {
        s->bullet().setAngularVelocity(ToBullet(w));
        s->bullet().activate(true);
    }
}

Vector3 RigidBody::worldCenterOfMass() const {
    const BodyState* s = state();
    return s ? FromBullet(s->bullet().getCenterOfMassPosition()) : transform().position();
}

bool RigidBody::IsSleeping() const {
    const BodyState* s = state();
    return s && s->bullet().getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (BodyState* s = state()) s->bullet().activate(true);
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    BodyState* s = state();
    if (!s || s->kinematic()) return;
    btRigidBody& b = s->bullet();
    // An inverse mass of 0 marks a body that forces cannot move; the test avoids dividing by it.
    // The mass-free modes multiply by m because Bullet divides by the mass again: acceleration 3
    // on 2 kg applies 6 N, which gives 3.
    const float m = b.getInvMass() > 0 ? 1.0f / b.getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBullet(force)); break;
        case ForceMode::Acceleration: b.applyCentralForce(ToBullet(force * m)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(ToBullet(force)); break;
        case ForceMode::VelocityChange: b.applyCentralImpulse(ToBullet(force * m)); break;
    }
    b.activate(true);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    BodyState* s = state();
    if (!s || s->kinematic()) return;
    btRigidBody& b = s->bullet();
    switch (mode) {
        case ForceMode::Force: b.applyTorque(ToBullet(torque)); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(ToBullet(torque)); break;
        // Without the mass: the angular velocity changes by the value itself, or by it over one step.
        case ForceMode::Acceleration: b.setAngularVelocity(b.getAngularVelocity() + ToBullet(torque * stepSeconds())); break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + ToBullet(torque)); break;
    }
    b.activate(true);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    BodyState* s = state();
    if (!s || s->kinematic()) return;
    btRigidBody& b = s->bullet();
    // Bullet expects the offset from the centre of mass, in world axes; the force then also adds
    // the torque arm × force.
    const btVector3 arm = ToBullet(worldPoint) - b.getCenterOfMassPosition();
    const float m = b.getInvMass() > 0 ? 1.0f / b.getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force: b.applyForce(ToBullet(force), arm); break;
        case ForceMode::Acceleration: b.applyForce(ToBullet(force * m), arm); break;
        case ForceMode::Impulse: b.applyImpulse(ToBullet(force), arm); break;
        case ForceMode::VelocityChange: b.applyImpulse(ToBullet(force * m), arm); break;
    }
    b.activate(true);
}

Vector3 RigidBody::ExplosionForce(Vector3 bodyCentre, float force, Vector3 centre, float radius, float upwardsModifier) {
    float falloff = 1;
    if (radius > 0) {
        const float d = glm::length(bodyCentre - centre);
        if (d >= radius) return Vector3(0);
        falloff = 1 - d / radius;
    }
    // Only the direction uses the lowered centre; falloff uses the true one. Force 100, centre at
    // the origin, radius 6, upwardsModifier 4, body at (3, 0, 0): falloff 0.5, away (3, 4, 0),
    // result (30, 40, 0).
    const Vector3 away = bodyCentre - (centre - Vector3(0, upwardsModifier, 0));
    const float len = glm::length(away);
    const Vector3 dir = len > kCoincident ? away / len : Vector3(0, 1, 0);
    return dir * (force * falloff);
}

void RigidBody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 f = ExplosionForce(worldCenterOfMass(), force, centre, radius, upwardsModifier);
    // AddForce wakes the body even for a zero force, so skipping it lets sleepers outside the
    // radius rest.
    if (f != Vector3(0)) AddForce(f, mode);
}

}  // namespace roomie
