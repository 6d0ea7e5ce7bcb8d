/*
 * Grows the stick between ToScale and StopScale, then hands it to the rotator. The final y scale
 * is the turn's result: PlayerController::Go reads it to find how far to walk, so it has to stay
 * untouched until then.
 */
#include "game/minigames/stick/StickController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/Rotator.h"

namespace roomie {

void StickController::Reflect(Reflector<StickController>& r) {
    ROOMIE_FIELDS(r, rotator, isScaling, length);
    r.method("ToScale", &StickController::ToScale);
    r.method("StopScale", &StickController::StopScale);
    r.method("Reset", &StickController::Reset);
}

void StickController::Start() {
    isScaling = false;
    length = ComponentOf<BoxCollider2D>(&object(), *this)->size.y;
    Reset();
}

void StickController::Update() {
    if (isScaling) Scale();
}

void StickController::ToScale() {
    isScaling = true;
    // After a scored turn the pivot still lies flat, as Rotator::Reset moves only its x; without
    // this the new stick would grow sideways.
    rotator->transform().rotation(math::Euler({0, 0, 0}));
    Reset();
}

void StickController::StopScale() {
    isScaling = false;
    GameManager::Instance()->isGrowable = false;
    rotator->Rotate();
}

void StickController::Reset() { transform().localScale(Vector3(1, 0, 1)); }

void StickController::Scale() {
    Transform& t = transform();
    // Held for 1.5 s, the y scale reaches 0.6; a collider 5 high then shows 3 units, with its
    // centre at 1.5.
    t.localScale(t.localScale() + Vector3(0, 1, 0) * kGrowthPerSecond * Time::deltaTime());
    // The base stays on the pivot: the sprite's centre sits half the visible length above it.
    t.localPosition(Vector3(0, length * 0.5f * t.localScale().y, 0));
}

}  // namespace roomie
