/*
 * Adds up physics time and, when a contact is strong enough, moves its single emitter there and
 * fires one burst.
 */
#include "game/props/ImpactDust.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void ImpactDust::Reflect(Reflector<ImpactDust>& r) { ROOMIE_FIELDS(r, dust, minForce, count, timer); }

void ImpactDust::FixedUpdate() { timer += Time::fixedDeltaTime(); }

void ImpactDust::OnCollisionEnter(const Collision& collision) {
    ParticleEmitter* e = dust.get();
    if (!e || timer <= kDeadTime) return;
    // Too weak a contact leaves the timer running. With a 0.02 s step, impulse 1 makes force 50,
    // above the default 40.
    if (glm::length(collision.impulse) / Time::fixedDeltaTime() <= minForce) return;
    timer = 0;
    // Dust rises from the contact, whichever way the prop has turned.
    e->transform().rotation(Quaternion(1, 0, 0, 0));
    e->transform().position(collision.point);
    e->Emit(count);
}

}  // namespace roomie
