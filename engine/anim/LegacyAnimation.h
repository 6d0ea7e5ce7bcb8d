#pragma once
// A plain clip player: one current clip, played from its start with Play(). A looping clip plays
// on; another holds its last pose and stops. It writes only the parts its clip animates.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationRig.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class LegacyAnimation : public Behaviour {
    ROOMIE_REFLECT(LegacyAnimation)

    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;  // plays `clip` when enabled

    // Plays `clip` from its start (again, if it already plays).
    void Play();
    // Stops where it is, leaving the pose as it stands.
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }

    // One frame of `seconds` (scaled); the animation system calls it.
    void Tick(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AnimationClip> playing_;
    double time_ = 0;  // seconds into the playing clip
    AnimationRig rig_;
    Pose pose_;
};

}  // namespace roomie
