/*
 * Stateless helpers for the punch games: one reads the input, the others pass a punch on to the
 * gloves, the character's animation and the sound manager.
 */
#include "game/minigames/punch/PunchRules.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"

namespace roomie {

bool PunchRules::PressedThisFrame() {
    if (Input::GetKeyDown("space")) return true;
    if (Input::touchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return false;
    // Only touches are checked for capture, since the space key has already returned. Without an
    // input system the touch counts as a punch.
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    return !(input && input->pointerCaptured());
}

void PunchRules::PunchWithGloves(Hand* left, Hand* right, bool oneHand, Vector3 position) {
    if (oneHand) {
        // Draws 0 to 50 pick the left glove and 51 to 99 the right; if the drawn one is missing,
        // the other does not step in.
        Hand* hand = Random::Range(0, kHandDraws) <= kLeftHandMax ? left : right;
        if (hand) hand->Punch(position);
        return;
    }
    if (left) left->Punch(position);
    if (right) right->Punch(position);
}

void PunchRules::SetRandomTrigger(const std::vector<std::string>& names) {
    if (names.empty()) return;
    CharacterAnimation::Instance()->SetAnimationTrigger(ExtensionMethods::RandomElement(names));
}

void PunchRules::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    SoundManager::Instance()->PlayClip(clip, volume, 1.0f);
}

}  // namespace roomie
