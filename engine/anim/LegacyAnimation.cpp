/*
 * Plays one clip on a rig: Play binds the parts and restarts the clock, and each Tick samples the
 * clip over the rest pose and writes the result.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void LegacyAnimation::Reflect(Reflector<LegacyAnimation>& r) {
    ROOMIE_FIELDS(r, clip, playAutomatically);
    r.property("isPlaying", &LegacyAnimation::isPlaying);
    r.method("Play", &LegacyAnimation::Play);
    r.method("Stop", &LegacyAnimation::Stop);
}

void LegacyAnimation::Play() {
    // Holds its own reference, so assigning another `clip` changes nothing until the next Play().
    playing_ = clip;
    time_ = 0;
    if (playing_) rig_.Bind(transform(), {playing_.get()}, "LegacyAnimation on '" + object().path() + "'");
}

void LegacyAnimation::Stop() { playing_.reset(); }

void LegacyAnimation::Tick(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    rig_.RestPose(pose_);
    playing_->Sample(playing_->WrapTime(time_, playing_->loop()), rig_.PartsOf(*playing_), pose_);
    rig_.Write(pose_);
    // Tested after the write, so the frame that passes the end still poses the rig before playing
    // stops.
    if (!playing_->loop() && time_ >= playing_->length()) playing_.reset();
}

void LegacyAnimation::OnEnable() {
    if (playAutomatically && clip) Play();
    if (AnimationSystem* s = World::Current().GetSystem<AnimationSystem>()) s->Add(*this);
}

void LegacyAnimation::OnDisable() {
    if (AnimationSystem* s = World::Current().GetSystem<AnimationSystem>()) s->Remove(*this);
}

}  // namespace roomie
