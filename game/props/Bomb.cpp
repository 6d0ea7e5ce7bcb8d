/*
 * Sets off a blast on a collision and then holds the bomb disarmed until it has settled.
 * CollisionAction pushes the nearby bodies, clears armed_ and restarts stillTime_; FixedUpdate
 * counts that time up and arms the bomb again.
 */
#include "game/props/Bomb.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Vibration.h"
#include "game/props/BombBlast.h"

namespace roomie {

void Bomb::Reflect(Reflector<Bomb>& r) {
    r.base<Movable>();
    ROOMIE_FIELDS(r, radius, power, rearmSeconds);
    r.property("armed", &Bomb::armed);
}

void Bomb::FixedUpdate() {
    Movable::FixedUpdate();
    if (armed_) return;
    const RigidBody* body = GetComponent<RigidBody>();
    const bool still = !body || glm::length(body->velocity()) < kStillSpeed;
    // Stillness must be unbroken: one step at or above the limit sets the count back to 0. At a
    // fixed step of 0.02 s, a rearm time of 1 s takes about 50 still steps in a row. A bomb
    // without a body counts as still.
    stillTime_ = still ? stillTime_ + Time::fixedDeltaTime() : 0;
    if (stillTime_ >= rearmSeconds) armed_ = true;
}

void Bomb::CollisionAction() {
    // Also skips the base class's collision handling, not just the blast.
    if (!armed_) return;  // still coming down from its own blast
    Movable::CollisionAction();
    const Vector3 centre = transform().position();
    for (Collider* collider : Physics::OverlapSphere(centre, radius))
        if (auto* body = collider->object().GetComponent<RigidBody>())
            body->AddExplosionForce(power, centre, radius, kUpwardsModifier, ForceMode::Force);
    armed_ = false;
    stillTime_ = 0;
    if (auto* blast = GetComponent<BombBlast>()) blast->Play();
    Vibration::Play(Buzz::Blast);
}

}  // namespace roomie
