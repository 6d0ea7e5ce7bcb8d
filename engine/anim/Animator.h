#pragma once
// Plays an animator controller on the parts of its object's rig: the current state's clip, cross-
// fades between states by blending poses, and the local transforms of the animated parts written
// once per frame after tweens and before LateUpdate. Game code plays a state at once, sets
// triggers and bools, reads the current state, swaps the controller, or disables it (the pose is
// then left as it is; enabling it again starts the default state afresh).
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationRig.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Animator : public Behaviour {
    ROOMIE_REFLECT(Animator)

    // Assigning another controller takes effect at the next call or frame: its default state starts.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;  // multiplies every state's speed and fade

    // Switches to the state at once, without a fade. A state already playing keeps its time.
    void Play(const std::string& state);
    // Switches at once to the state at this normalized time (0 its start, 1 its end).
    void Play(const std::string& state, float normalizedTime);
    // A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetController(std::shared_ptr<AnimatorController> c);

    // The state playing (during a cross-fade, the one faded to); empty without a controller.
    const std::string& currentStateName() const;
    // Time in the current state over its length: past 1 once a non-looping state has ended.
    float normalizedTime() const;
    bool IsInTransition() const { return fading_; }
    bool HasState(const std::string& name) const;
    // Finds the rig's parts again (after parts were added or renamed).
    void Rebind();

    // One frame of `seconds` (scaled); the animation system calls it.
    void Tick(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    bool sync();
    void enter(int state, double seconds);
    void resetParameters(bool bools);
    void startTransition(const AnimatorController::Transition& t);
    bool takeTransition(double before, double after);
    bool holds(const AnimatorController::Transition& t, double before, double after) const;
    double normalized(int state, double seconds) const;
    void sample(int state, double seconds, Pose& out) const;
    void advance(double seconds);  // state and fade times, then at most one transition
    void pose();                   // this frame's pose into pose_
    int parameter(const std::string& name, bool trigger) const;
    void warnOnce(const std::string& text) const;
    std::string who() const;

    std::shared_ptr<AnimatorController> installed_;
    int state_ = -1;
    double time_ = 0;       // seconds into the current state, not wrapped
    bool fading_ = false;
    double fadeLength_ = 0;  // seconds
    double fadeTime_ = 0;    // seconds
    bool fromLive_ = false; // fading from a playing state, else from a still pose
    int fromState_ = -1;
    double fromTime_ = 0;
    Pose fromPose_;
    std::vector<char> values_;  // per parameter: trigger set, or bool value
    AnimationRig rig_;
    Pose pose_, target_;
    bool wrote_ = false;    // pose_ is what the rig shows
    bool enabledBefore_ = false;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace roomie
