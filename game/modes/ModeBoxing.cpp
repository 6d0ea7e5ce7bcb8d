/*
 * Turns a tap on a body part into a timed punch and keeps the state of the bout. Punch filters the
 * tap, takes damage from hp and decides whether this is the knockdown, then starts I_Punch, which
 * sends a glove out, sets off the reaction, sound and particles, and brings the glove home. isBusy
 * ties the two together: I_Punch holds it while it runs, and Punch drops taps until it clears.
 * Awake has to store the home positions first, because opening the mode and every punch return the
 * gloves to them.
 */
#include "game/modes/ModeBoxing.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleEmitter.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"
#include "game/core/Vibration.h"
#include "game/modes/PunchTrigger.h"

namespace roomie {

void ModeBoxing::Reflect(Reflector<ModeBoxing>& r) {
    r.base<Mode>();
    ROOMIE_FIELDS(r, gloves, gloveLeft, gloveRight, punchClips, fallEmotion, hitEffect, isBusy, startPosLeft, startPosRight,
                  hp);
    r.method("Punch", &ModeBoxing::Punch);
}

void ModeBoxing::Awake() {
    if (Transform* left = gloveLeft.get()) startPosLeft = left->localPosition();
    if (Transform* right = gloveRight.get()) startPosRight = right->localPosition();
}

// A punch cut short by closing left its glove out at the character: it starts the bout at home.
void ModeBoxing::OpenModeAction() {
    isBusy = false;
    if (Transform* left = gloveLeft.get()) left->localPosition(startPosLeft);
    if (Transform* right = gloveRight.get()) right->localPosition(startPosRight);
    CharacterAnimation::Instance()->ChangeAnimatorType(AnimatorType::Boxing);
}

// A punch cut short keeps isBusy set; the next opening clears it.
void ModeBoxing::CloseModeAction() {
    StopAllCoroutines();
    CharacterAnimation::Instance()->ChangeAnimatorType(AnimatorType::Main);
}

void ModeBoxing::Punch(PunchTrigger* punchTrigger) {
    if (isBusy || !punchTrigger) return;
    // A target without reactions is a scene-data slip: ignore the tap rather than cost hit points.
    if (punchTrigger->animationTriggerNames.empty()) return;
    // Takes 2 to 7 points. With hp at 3 and a draw of 5, hp falls to -2, so final is true and hp
    // goes back to 100. The coroutine gets final by value, so the refill cannot hide the
    // knockdown.
    hp -= Random::Range(kMinDamage, kMaxDamage);
    const bool final = hp <= 0;
    StartCoroutine(I_Punch(Ref<PunchTrigger>(punchTrigger), final));
    if (hp <= 0) hp = kFullHp;
}

Task ModeBoxing::I_Punch(Ref<PunchTrigger> punchTrigger, bool final) {
    Time::timeScale(1);
    isBusy = true;
    const bool left = Random::Range(0, kGloveDraws) <= kLastLeftDraw;
    Ref<Transform> glove = left ? gloveLeft : gloveRight;
    const Vector3 home = left ? startPosLeft : startPosRight;
    // Read once, before the reaction can move the body part, so the particles later burst where
    // the glove was sent even if the trigger is gone by then.
    const Vector3 target = punchTrigger.get() ? punchTrigger->transform().position() : Vector3(0, 0, 0);
    if (Transform* g = glove.get(); g && punchTrigger.get()) Tween::Move(*g, target, kGloveSeconds);
    if (PunchTrigger* t = punchTrigger.get())
        react(ExtensionMethods::RandomElement(t->animationTriggerNames), final);

    co_await WaitSeconds(kGloveSeconds);
    if (!punchClips.empty())
        SoundManager::Instance()->PlayClip(ExtensionMethods::RandomElement(punchClips), 1,
                                           static_cast<float>(Random::Range(kMinPitch, kMaxPitch)) / 1000.0f);
    Vibration::Play(Buzz::Punch);  // as the glove lands
    if (ParticleEmitter* stars = hitEffect.get()) {
        stars->transform().position(target);
        stars->Play();
    }
    // Nothing waits for this return: after an ordinary punch isBusy clears with the glove still in
    // flight. A punch started then still comes back to the right place, as home is the stored
    // position and not the glove's current one.
    if (Transform* g = glove.get()) Tween::MoveLocal(*g, home, kGloveSeconds);
    if (final) {
        SoundManager::Instance()->PlayClip(fallEmotion, 1, 1);
        co_await WaitSeconds(kKnockdownSeconds);
    }
    isBusy = false;
}

// Case-sensitive, with Head tested first, so a name holding both words gives the head fall.
const char* ModeBoxing::FallStateFor(const std::string& reaction) {
    if (reaction.find("Head") != std::string::npos) return kHeadFall;
    if (reaction.find("Body") != std::string::npos) return kBodyFall;
    return "";
}

void ModeBoxing::react(const std::string& reaction, bool final) {
    CharacterAnimation* character = CharacterAnimation::Instance();
    if (!final) {
        character->SetAnimationTrigger(reaction);
        return;
    }
    const std::string fall = FallStateFor(reaction);
    if (!fall.empty()) character->Play(fall);
}

}  // namespace roomie
