#include "game/props/BombBlast.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

namespace {
constexpr float kLift = 0.2f;  // world units above the bomb's middle: the fireball stands clear of the floor
}  // namespace

void BombBlast::Reflect(Reflector<BombBlast>& r) {
    ROOMIE_FIELDS(r, effect);
    r.method("Play", &BombBlast::Play);
}

void BombBlast::Play() {
    ParticleEmitter* e = effect.get();
    if (!e) return;
    // Smoke rises and sparks fall the same way however the bomb has rolled.
    e->transform().rotation(Quaternion(1, 0, 0, 0));
    e->transform().position(transform().position() + Vector3(0, kLift, 0));
    e->Play();
}

}  // namespace roomie
