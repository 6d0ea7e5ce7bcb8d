#include "game/props/Movable.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Reflect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"

namespace roomie {

void Movable::Reflect(Reflector<Movable>& r) {
    ROOMIE_FIELDS(r, clips, minForce, timer);
    r.method("CollisionAction", &Movable::CollisionAction);
}

void Movable::FixedUpdate() { timer += Time::fixedDeltaTime(); }

void Movable::OnCollisionEnter(const Collision& collision) {
    if (timer <= kDeadTime) return;  // contacts in the dead time neither sound nor restart it
    const Vector3 force = collision.impulse / Time::fixedDeltaTime();
    const auto threshold = static_cast<float>(minForce);
    // Depth (z) is left out on purpose: only sideways and vertical knocks count.
    if (std::abs(force.x) > threshold || std::abs(force.y) > threshold) CollisionAction();
    timer = 0;
}

void Movable::CollisionAction() {
    if (clips.empty()) return;
    SoundManager::Instance()->PlayClip(ExtensionMethods::RandomElement(clips), 1, 1);
}

}  // namespace roomie
