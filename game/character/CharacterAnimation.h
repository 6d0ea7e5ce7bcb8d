#pragma once
// The character's animation service: installs the controller of the current animation set, plays
// states and triggers for the modes and mini-games, plays a random idle state every few seconds
// while the character idles, and plays emotions (a trigger "To" + name and the matching voice).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/character/AnimatorType.h"
#include "game/core/LocalSingleton.h"

namespace roomie {

class CharacterAnimation : public LocalSingleton<CharacterAnimation> {
    ROOMIE_REFLECT(CharacterAnimation)

private:
    bool randomAnimationsEnabled = true;
    std::vector<std::string> randomAnimationTriggers;       // states played at random while idle
    std::vector<std::shared_ptr<AudioClip>> emotionClips;   // each clip's name is an emotion's name
    std::vector<std::shared_ptr<AnimatorController>> controllers;  // by AnimatorType

public:
    Ref<Animator> animator;
    float idleTimer = 0;  // seconds since the last random-animation check or reset

private:
    float nextRandomAnimationTime = 0;  // seconds; threshold of idleTimer

public:
    // The first layer plays "Idle", "Idle2" or "Idle3".
    bool IsIdle() const;
    void ToIdle();
    void Play(const std::string& animationName);
    void ChangeAnimatorType(AnimatorType type);
    void SetController(std::shared_ptr<AnimatorController> controller);
    void SetAnimationTrigger(const std::string& animationTriggerName);
    // Plays a state now and, after backToIdleSeconds (when above 0), reacts with a random emotion.
    void PlayListenAnimation(const std::string& animationName, float backToIdleSeconds);
    void Reaction();
    void SetRandomAnimationTrigger();
    void PlayEmotionSound(const std::string& emotionName);
    void PlayRandomAnim();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace roomie
