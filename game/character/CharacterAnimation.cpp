/*
 * Drives the character's animator by state name, trigger and controller. Update runs a timer that
 * now and then starts a random state if the character is idling, while SetAnimationTrigger and
 * PlayListenAnimation restart that timer so the random state does not cut in soon after them.
 * Listening can end in a delayed Reaction, which picks an emotion, sets its trigger and plays its
 * voice. The animator handle is tested at each use, so without an animator those calls do nothing.
 */
#include "game/character/CharacterAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterRagdoll.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"

namespace roomie {

namespace {
constexpr int kMinRandomAnimationSeconds = 3;      // whole seconds, inclusive
constexpr int kMaxRandomAnimationSeconds = 8;      // whole seconds, exclusive
constexpr const char* kReaction = "Reaction";      // the delayed call after listening
constexpr const char* kIdleStates[] = {"Idle", "Idle2", "Idle3"};
constexpr const char* kEmotionTriggerPrefix = "To";
}  // namespace

void CharacterAnimation::Reflect(Reflector<CharacterAnimation>& r) {
    ROOMIE_FIELDS(r, randomAnimationsEnabled, randomAnimationTriggers, emotionClips, controllers, animator, idleTimer,
                  nextRandomAnimationTime);
    r.property("IsIdle", &CharacterAnimation::IsIdle);
    r.method("ToIdle", &CharacterAnimation::ToIdle);
    r.method("Play", &CharacterAnimation::Play);
    r.method("ChangeAnimatorType", &CharacterAnimation::ChangeAnimatorType);
    r.method("SetController", &CharacterAnimation::SetController);
    r.method("SetAnimationTrigger", &CharacterAnimation::SetAnimationTrigger);
    r.method("PlayListenAnimation", &CharacterAnimation::PlayListenAnimation);
    // Must stay the same text as kReaction, the name PlayListenAnimation passes to Invoke.
    r.method("Reaction", &CharacterAnimation::Reaction);
    r.method("SetRandomAnimationTrigger", &CharacterAnimation::SetRandomAnimationTrigger);
    r.method("PlayEmotionSound", &CharacterAnimation::PlayEmotionSound);
    r.method("PlayRandomAnim", &CharacterAnimation::PlayRandomAnim);
}

void CharacterAnimation::Awake() {
    LocalSingleton::Awake();
    if (Service<CharacterAnimation>::slot.get() != this) return;  // a duplicate: its object is gone
    ChangeAnimatorType(AnimatorType::Main);
}

void CharacterAnimation::Update() {
    if (!randomAnimationsEnabled) return;
    idleTimer += Time::deltaTime();
    // The threshold starts at 0, so the first update with time passed gets through at once and
    // draws the first real wait.
    if (idleTimer <= nextRandomAnimationTime) return;
    // Gives 3 to 7 whole seconds. A new wait is drawn even when the character is busy; that turn
    // is skipped, not made up later.
    nextRandomAnimationTime = static_cast<float>(Random::Range(kMinRandomAnimationSeconds, kMaxRandomAnimationSeconds));
    idleTimer = 0;
    if (IsIdle()) PlayRandomAnim();
}

bool CharacterAnimation::IsIdle() const {
    const Animator* a = animator.get();
    if (!a) return false;
    const std::string& state = a->currentStateName();
    for (const char* idle : kIdleStates)
        if (state == idle) return true;
    return false;
}

void CharacterAnimation::ToIdle() { Play(kIdleStates[0]); }

void CharacterAnimation::Play(const std::string& animationName) {
    if (Animator* a = animator.get()) a->Play(animationName);
}

void CharacterAnimation::ChangeAnimatorType(AnimatorType type) {
    const auto index = static_cast<std::size_t>(type);
    // A set without an entry leaves the current controller in place: Dance, value 2, needs at
    // least three controllers.
    if (index < controllers.size()) SetController(controllers[index]);
}

void CharacterAnimation::SetController(std::shared_ptr<AnimatorController> controller) {
    if (Animator* a = animator.get()) a->SetController(std::move(controller));
}

void CharacterAnimation::SetAnimationTrigger(const std::string& animationTriggerName) {
    idleTimer = 0;
    if (Animator* a = animator.get()) a->SetTrigger(animationTriggerName);
}

void CharacterAnimation::PlayListenAnimation(const std::string& animationName, float backToIdleSeconds) {
    // A ragdoll has its animator stopped, so nothing is played, reset or scheduled; a character
    // without the component counts as not being one.
    if (const auto* ragdoll = GetComponent<CharacterRagdoll>(); ragdoll && ragdoll->currentState) return;
    idleTimer = 0;
    Play(animationName);
    if (backToIdleSeconds > 0) Invoke(kReaction, backToIdleSeconds);
}

void CharacterAnimation::Reaction() { SetRandomAnimationTrigger(); }

void CharacterAnimation::SetRandomAnimationTrigger() {
    if (emotionClips.empty()) return;
    const auto& clip = ExtensionMethods::RandomElement(emotionClips);
    if (!clip) return;
    // One name serves both parts: a clip called Happy sets the trigger ToHappy and is then found
    // again by PlayEmotionSound.
    const std::string emotion = clip->name();
    if (Animator* a = animator.get()) a->SetTrigger(kEmotionTriggerPrefix + emotion);
    PlayEmotionSound(emotion);
}

void CharacterAnimation::PlayEmotionSound(const std::string& emotionName) {
    // Exactly one clip must carry the name; duplicates in the scene data play nothing.
    std::shared_ptr<AudioClip> match;
    int count = 0;
    // Runs through the whole list without stopping at the first match, because a second one must
    // raise the count to 2 and silence the voice.
    for (const auto& clip : emotionClips)
        if (clip && clip->name() == emotionName) {
            match = clip;
            ++count;
        }
    if (count == 1) SoundManager::Instance()->PlayClip(match, 1, 1);
}

void CharacterAnimation::PlayRandomAnim() {
    if (randomAnimationTriggers.empty()) return;
    // The entries go to Play as state names, so they must name states of the installed controller,
    // not its triggers.
    Play(ExtensionMethods::RandomElement(randomAnimationTriggers));
}

}  // namespace roomie
