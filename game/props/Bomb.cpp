#include "game/props/Bomb.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "game/props/BombFlash.h"

namespace roomie {

void Bomb::Reflect(Reflector<Bomb>& r) {
    r.base<Movable>();
    ROOMIE_FIELDS(r, radius, power);
}

void Bomb::CollisionAction() {
    Movable::CollisionAction();
    const Vector3 centre = transform().position();
    for (Collider* collider : Physics::OverlapSphere(centre, radius))
        if (auto* body = collider->object().GetComponent<RigidBody>())
            body->AddExplosionForce(power, centre, radius, kUpwardsModifier, ForceMode::Force);
    if (auto* flash = GetComponent<BombFlash>()) flash->Play();
}

}  // namespace roomie
