/*
 * Plays out a turn once the stick lies flat. Rotator calls Go, the end of the walk calls
 * AliveCheck, and that leads either to a score and a reset of hero, stick, pivot and stands, or to
 * a fall and GameOver. isGrowable is set again only on a scored landing, so no stick can start
 * during the fall.
 */
#include "game/minigames/stick/PlayerController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/Rotator.h"
#include "game/minigames/stick/StandSpawner.h"
#include "game/minigames/stick/StickCamera.h"
#include "game/minigames/stick/StickController.h"
#include "game/minigames/stick/StickSoundManager.h"

namespace roomie {

void PlayerController::Reflect(Reflector<PlayerController>& r) {
    ROOMIE_FIELDS(r, rotator, stick, standSpawner, goOffset, originalPos, animator);
    r.method("Go", &PlayerController::Go);
}

// Uses the pivot's x, which Rotator::Start sets, so the pivot has to be in place first. goOffset
// comes in as the distance from the pivot and is then measured again from the stick.
void PlayerController::Start() {
    Vector3 p = transform().position();
    p.x = rotator->transform().position().x - goOffset;
    transform().position(p);
    goOffset = std::abs(stick->transform().position().x - transform().position().x);
    originalPos = transform().position();
    animator = object().GetComponent<Animator>();
}

void PlayerController::Go() {
    animator->SetBool(kWalkBool, true);
    // The flat stick reaches its scaled height to the right of the pivot: a collider height of 5
    // at y scale 0.8 is 4, so a pivot at -1.5 gives a target of 2.5.
    const float stickLength = ComponentOf<BoxCollider2D>(&stick->object(), *this)->size.y * stick->transform().localScale().y;
    // The walk ends on the stick's tip even when the press came during the return after a scored
    // turn: the unfinished return stops, and the hero walks from wherever it got to.
    Tween::Kill(transform());
    const float target = rotator->transform().position().x + stickLength;
    Tween::MoveX(transform(), target, kWalkSeconds).OnComplete([this] { AliveCheck(); });
}

void PlayerController::AliveCheck() {
    animator->SetBool(kWalkBool, false);
    SceneObject* next = standSpawner->nextStand.get();
    if (!next) {   // no stand to land on: a miss, not a crash
        rotator->Fall();
        Fall();
        return;
    }
    // The stand has stopped by now, as turn and walk take 1.3 s and its slide 0.5 s. A collider 2
    // wide at x scale 0.5 gives half = 0.5, so with centre 1.2 the hero must end strictly between
    // 0.7 and 1.7.
    const float half = ComponentOf<BoxCollider2D>(next, *this)->size.x * next->transform().localScale().x * 0.5f;
    const float centre = next->transform().position().x;
    const float x = transform().position().x;
    if (x > centre - half && x < centre + half) {
        StickSoundManager::Instance()->MakeScoreSound();
        GameManager* game = GameManager::Instance();
        game->Score();
        Reset();
        stick->Reset();
        rotator->Reset();
        // Stand::MoveToStart reads the pivot's x for its target, so the rotator is reset before
        // the stands move.
        standSpawner->MoveStands();
        game->isGrowable = true;
    } else {
        rotator->Fall();
        Fall();
    }
}

void PlayerController::Reset() { Tween::Move(transform(), originalPos, kReturnSeconds); }

void PlayerController::Fall() {
    StickSoundManager::Instance()->MakeFallSound();
    const float target = transform().position().y - StickCamera::halfHeight();
    Tween::MoveY(transform(), target, kFallSeconds).OnComplete([this] { GameOver(); });
}

void PlayerController::GameOver() {
    StickSoundManager::Instance()->MakeDeadSound();
    GameManager::Instance()->GameOver();
}

// Crediting does not wait for AliveCheck, so a coin touched on a walk that ends in a miss still
// counts.
void PlayerController::OnTriggerEnter2D(Collider2D& other) {
    if (other.tag() != kCoinTag) return;
    World::Destroy(&other.object());
    StickSoundManager::Instance()->PlayCoinSound();
    GameManager::Instance()->AddCoins();
}

}  // namespace roomie
