/*
 * Holds the steps both punch games call on: reading a press, sending the gloves, triggering a
 * reaction and spawning short-lived effects. It keeps no state of its own. PunchWithGloves finds
 * its targets through Landing, while Impact and BurstCoins spawn their copies through PlayEffect.
 */
#include "game/minigames/punch/PunchRules.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleEmitter.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"

namespace roomie {

bool PunchRules::PressedThisFrame() {
    if (Input::GetKeyDown("space")) return true;
    if (Input::touchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return false;
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    // A captured pointer blocks touches but not the space key, which has returned above.
    return !(input && input->pointerCaptured());
}

void PunchRules::PunchWithGloves(Hand* left, Hand* right, bool oneHand, Vector3 position) {
    if (oneHand) {
        Hand* hand = Random::Range(0, kHandDraws) <= kLeftHandMax ? left : right;
        // If the drawn hand is missing no glove flies; the other does not step in.
        if (hand) hand->Punch(Landing(*hand, position));
        return;
    }
    if (left) left->Punch(Landing(*left, position - Vector3(kGloveSpread, 0, 0)));
    if (right) right->Punch(Landing(*right, position + Vector3(kGloveSpread, 0, 0)));
}

Vector3 PunchRules::Landing(const Hand& hand, Vector3 position) {
    const Vector3 back = hand.transform().position() - position;
    const float length = glm::length(back);
    // A glove 0.6 away gets back * 0.2 and lands 0.12 from the point. One within 0.12 goes to the
    // point itself, which also keeps a zero length out of the division.
    return length > kStopShort ? position + back * (kStopShort / length) : position;
}

void PunchRules::SetRandomTrigger(const std::vector<std::string>& names) {
    if (names.empty()) return;
    CharacterAnimation::Instance()->SetAnimationTrigger(ExtensionMethods::RandomElement(names));
}

void PunchRules::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    SoundManager::Instance()->PlayClip(clip, volume, 1.0f);
}

Task PunchRules::Impact(Ref<SceneObject> hitEffect, Vector3 position) {
    // The handle is a by-value parameter, so it lives in the coroutine across this wait and is
    // resolved only afterwards.
    co_await WaitSeconds(Hand::kReachSeconds);
    if (SceneObject* effect = hitEffect.get()) PlayEffect(*effect, position + effect->transform().position());
}

void PunchRules::BurstCoins(SceneObject* coinsTemplate, const std::shared_ptr<AudioClip>& coinsSound) {
    if (coinsTemplate) PlayEffect(*coinsTemplate, coinsTemplate->transform().position());
    Play(coinsSound);
}

void PunchRules::PlayEffect(SceneObject& effect, Vector3 position) {
    SceneObject* copy = World::Instantiate(&effect, position, effect.transform().rotation(), nullptr);
    if (!copy) return;
    if (auto* emitter = copy->GetComponent<ParticleEmitter>()) emitter->Play();
    World::Destroy(copy, kEffectSeconds);
}

}  // namespace roomie
