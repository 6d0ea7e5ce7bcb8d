/*
 * Makes stands and coins from templates and passes each stand through three roles: pending, next,
 * current. Start fills the row, and PlayerController calls MoveStands after a scored landing.
 * AliveCheck judges the landing against nextStand, so the handles must have moved on before the
 * next walk ends.
 */
#include "game/minigames/stick/StandSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/minigames/stick/Stand.h"
#include "game/minigames/stick/StickCamera.h"

namespace roomie {
namespace {

const Quaternion kNoRotation{1, 0, 0, 0};

}  // namespace

void StandSpawner::Reflect(Reflector<StandSpawner>& r) {
    ROOMIE_FIELDS(r, stand, coinTemplate, neareast, farthest, currentStand, nextStand, pendingStand, coinPercent,
                  screenWidth);
    r.method("MoveStands", &StandSpawner::MoveStands);
}

void StandSpawner::Start() {
    screenWidth = StickCamera::halfWidth();
    const Vector3 t = stand->transform().position();
    // This copy keeps the template's width, because Rotator::Reset works out the pivot from the
    // template's collider for a stand centred at -W / 2.
    currentStand = World::Instantiate(&*stand, Vector3(-0.5f * screenWidth, t.y, t.z), kNoRotation, &transform());
    nextStand = SpawnStand(0);
    // One W further right is just what Stand::MoveDistance takes off, so this stand later comes to
    // rest between neareast and farthest.
    pendingStand = SpawnStand(screenWidth);
}

SceneObject* StandSpawner::SpawnStand(float distance) {
    const float x = Random::Range(neareast->position().x + distance, farthest->position().x + distance);
    const Vector3 at(x, neareast->position().y, neareast->position().z);
    SceneObject* s = World::Instantiate(&*stand, at, kNoRotation, &transform());
    // A template x scale of 1 gives stands scaled between 0.5 and 1.4.
    s->transform().localScale(s->transform().localScale() + Vector3(Random::Range(kNarrowest, kWidest), 0, 0));
    return s;
}

void StandSpawner::SpawnCoin() {
    // A coinPercent of 0 gives no coin, since even a roll of 0 returns here.
    if (Random::Range(0, 100) >= coinPercent) return;
    const Vector3 at(nextStand->transform().position().x, kCoinY, 0);
    SceneObject* coin = World::Instantiate(&*coinTemplate, at, kNoRotation, &nextStand->transform());
    // Stands differ in width only; the coin keeps its own round shape on any of them.
    Vector3 s = coin->transform().localScale();
    // Cancels the stand's x scale: 0.2 on a stand scaled 0.5 becomes 0.4, and 0.4 x 0.5 is 0.2
    // again.
    s.x /= nextStand->transform().localScale().x;
    coin->transform().localScale(s);
}

void StandSpawner::MoveStands() {
    // Everything is looked up before anything moves, so a missing part leaves the row as it was.
    [[maybe_unused]] const SceneObject& tmpl = *stand;
    const Ref<Stand> leaving = ComponentOf<Stand>(currentStand.get(), *this);
    const Ref<Stand> coming = ComponentOf<Stand>(nextStand.get(), *this);
    const Ref<Stand> pending = ComponentOf<Stand>(pendingStand.get(), *this);
    leaving->MoveToDestroy();
    coming->MoveToStart();
    pending->MoveDistance();
    // The handles shift in this order so that none is overwritten before it is copied. SpawnCoin
    // follows so that the coin lands on the stand just promoted and, as its child, rides along
    // with the slide.
    currentStand = nextStand;
    nextStand = pendingStand;
    pendingStand = SpawnStand(screenWidth);
    SpawnCoin();
}

}  // namespace roomie
