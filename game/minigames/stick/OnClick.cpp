/*
 * Turns the first touch into a start and a stop of the stick's growth, with the grow sound running
 * in between, as long as GameManager allows a stick.
 */
#include "game/minigames/stick/OnClick.h"

#include "engine/input/Input.h"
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
    if (touch.phase == TouchPhase::Began && !isClicked) {
        isClicked = true;
        StickSoundManager::Instance()->MakeGrowSound();
        stick->ToScale();
    }
    // isClicked pairs the release with its own press: a touch that began while no stick was
    // allowed has no effect when it ends.
    if (touch.phase == TouchPhase::Ended && isClicked) {
        isClicked = false;
        StickSoundManager::Instance()->StopGrowSound();
        stick->StopScale();
    }
}

}  // namespace roomie
