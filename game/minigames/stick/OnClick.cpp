/*
 * Turns the first touch into one stick: the press starts the growth and its sound, the release
 * stops both. StickController::StopScale then clears isGrowable, which shuts out new presses until
 * PlayerController scores a landing; after a miss it stays cleared.
 */
#include "game/minigames/stick/OnClick.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/Reflect.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/StickController.h"
#include "game/minigames/stick/StickSoundManager.h"

namespace roomie {

void OnClick::Reflect(Reflector<OnClick>& r) { ROOMIE_FIELDS(r, stick, isClicked); }

void OnClick::Update() {
    GameManager* game = GameManager::Instance();
    if (game->isGameOver || !game->isGrowable || Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began && !isClicked && !onControl()) {
        isClicked = true;
        StickSoundManager::Instance()->MakeGrowSound();
        stick->ToScale();
    }
    // isClicked ties the release to a press that was accepted, so lifting a finger that went down
    // on a button drops no stick.
    if (touch.phase == TouchPhase::Ended && isClicked) {
        isClicked = false;
        StickSoundManager::Instance()->StopGrowSound();
        stick->StopScale();
    }
}

// A touch that begins on an on-screen control (Home, Play again) belongs to it, never to a stick.
bool OnClick::onControl() {
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    return input && input->pointerCaptured();
}

}  // namespace roomie
