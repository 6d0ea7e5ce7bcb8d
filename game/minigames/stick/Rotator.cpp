/*
 * Turns the stick's pivot from upright to flat, and from flat to hanging after a miss.
 * StickController calls Rotate when the growth ends, and the finished turn sends the hero walking.
 * PlayerController calls Reset or Fall once it knows how the walk ended.
 */
#include "game/minigames/stick/Rotator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/minigames/stick/PlayerController.h"
#include "game/minigames/stick/StickCamera.h"
#include "game/minigames/stick/StickSoundManager.h"

namespace roomie {

void Rotator::Reflect(Reflector<Rotator>& r) {
    ROOMIE_FIELDS(r, isRotating, player, stand);
    r.method("Reset", &Rotator::Reset);
    r.method("Rotate", &Rotator::Rotate);
    r.method("Fall", &Rotator::Fall);
}

void Rotator::Start() { Reset(); }

// Moves x alone; StickController::ToScale sets the angle upright. With a collider 2 wide and a
// half view width of 4, x is 1 - 2 = -1, the right edge of a stand centred at -2.
void Rotator::Reset() {
    const float width = ComponentOf<BoxCollider2D>(&*stand, *this)->size.x;
    Vector3 p = transform().position();
    p.x = width * 0.5f - StickCamera::halfWidth() * 0.5f;
    transform().position(p);
}

void Rotator::Rotate() {
    isRotating = true;
    Tween::Rotate(transform(), math::Euler({0, 0, kFlatAngle}), kTurnSeconds).OnComplete([this] { OnRotateComplete(); });
}

void Rotator::OnRotateComplete() {
    StickSoundManager::Instance()->MakeLandingSound();
    player->Go();
    isRotating = false;
}

void Rotator::Fall() {
    isRotating = true;
    Tween::Rotate(transform(), math::Euler({0, 0, kDownAngle}), kTurnSeconds).OnComplete([this] { OnFallComplete(); });
}

void Rotator::OnFallComplete() { isRotating = false; }

}  // namespace roomie
