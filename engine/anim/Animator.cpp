/*
 * Plays a controller's states on the parts below this object. Each Tick adopts the current
 * controller, binds the rig if needed, advances time and transitions, then builds a pose and
 * writes it. A changed controller field is noticed by comparing it with installed_, so calls that
 * set parameters or play a state sync first. Parameter values sit in values_ at the same indices
 * as in the controller. During a fade state_ already names the target, and the source is either a
 * state that keeps running or a frozen pose.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

constexpr double kTimeEpsilon = 1e-6;  // normalized time; rounding of summed frame times
constexpr double kFadeEpsilon = 1e-6;  // seconds

// Null when there is no current world, in which case OnEnable and OnDisable leave the lists alone.
AnimationSystem* animation() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AnimationSystem>() : nullptr;
}

}  // namespace

void Animator::Reflect(Reflector<Animator>& r) {
    ROOMIE_FIELDS(r, controller, speed);
    r.property("state", &Animator::currentStateName);
    r.property("normalizedTime", &Animator::normalizedTime);
    // The cast picks the one-argument overload of Play.
    r.method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    r.method("SetTrigger", &Animator::SetTrigger);
    r.method("ResetTrigger", &Animator::ResetTrigger);
    r.method("SetBool", &Animator::SetBool);
    r.method("GetBool", &Animator::GetBool);
    r.method("Rebind", &Animator::Rebind);
}

std::string Animator::who() const { return "Animator on '" + object().path() + "'"; }

// Keyed on the text, so a bad call repeated every frame logs once per animator.
void Animator::warnOnce(const std::string& text) const {
    if (warned_.insert(text).second) Log::Warning(who() + ": " + text);
}

// ---- controller and parameters ---------------------------------------------------------------

bool Animator::sync() {
    if (controller == installed_) return installed_ != nullptr;
    installed_ = controller;
    rig_.Clear();
    // pose_ belongs to the old controller's parts, so a new fade must not start from it.
    wrote_ = false;
    if (!installed_) {
        state_ = -1;
        fading_ = false;
        values_.clear();
        return false;
    }
    resetParameters(true);
    enter(installed_->defaultState(), 0);
    return true;
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    sync();
}

// Triggers are always cleared. Bools return to their defaults only when asked, so they keep their
// values when the object is enabled again.
void Animator::resetParameters(bool bools) {
    const auto& params = installed_->parameters();
    values_.resize(params.size());
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].trigger || bools) values_[i] = params[i].trigger ? 0 : params[i].defaultValue;
}

// A name of the wrong kind counts as missing: asking for a trigger under a bool's name warns and
// gives -1.
int Animator::parameter(const std::string& name, bool trigger) const {
    if (!installed_) return -1;
    const int i = installed_->FindParameter(name);
    if (i < 0 || installed_->parameters()[i].trigger != trigger) {
        warnOnce(std::string("no ") + (trigger ? "trigger" : "bool") + " \"" + name + "\" in '" +
                 installed_->assetPath() + "'");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(const std::string& name) {
    sync();
    if (const int i = parameter(name, true); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    sync();
    if (const int i = parameter(name, true); i >= 0) values_[i] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    sync();
    if (const int i = parameter(name, false); i >= 0) values_[i] = value;
}

// Being const, this cannot sync, so it answers for the installed controller and gives false before
// there is one.
bool Animator::GetBool(const std::string& name) const {
    const int i = parameter(name, false);
    return i >= 0 && values_[i];
}

// ---- states ----------------------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return installed_ && state_ >= 0 ? installed_->states()[state_].name : none;
}

bool Animator::HasState(const std::string& name) const { return installed_ && installed_->FindState(name) >= 0; }

// The result is not wrapped: 3 seconds in a state of length 2 give 1.5, the middle of the second
// round. The exit time test in holds relies on the whole part.
double Animator::normalized(int state, double seconds) const {
    return seconds / installed_->states()[state].length();
}

float Animator::normalizedTime() const {
    return installed_ && state_ >= 0 ? static_cast<float>(normalized(state_, time_)) : 0.0f;
}

void Animator::enter(int state, double seconds) {
    state_ = state;
    time_ = seconds;
    fading_ = false;
}

void Animator::Play(const std::string& state) { Play(state, kKeepTime); }

void Animator::Play(const std::string& name, float normalizedTime) {
    if (!sync()) {
        warnOnce("cannot play \"" + name + "\" without a controller");
        return;
    }
    const int s = installed_->FindState(name);
    if (s < 0) {
        warnOnce("no state \"" + name + "\" in '" + installed_->assetPath() + "'");
        return;
    }
    // Asking for the state already playing lets it run on and only ends a fade into it. An
    // explicit time restarts it instead.
    if (normalizedTime == kKeepTime && s == state_) {
        fading_ = false;
        return;
    }
    const double start = normalizedTime == kKeepTime ? 0.0 : normalizedTime;
    // The start is a share of the state's length: 0.5 in a state of length 2 begins at 1 second.
    enter(s, start * installed_->states()[s].length());
}

// The next Tick finds the rig unbound and binds again. A fade from a running state can go on,
// because both of its sides are sampled afresh each frame.
void Animator::Rebind() {
    rig_.Clear();
    wrote_ = false;
    if (!fromLive_) fading_ = false;  // a still pose of the old parts no longer fits
}

// ---- transitions -----------------------------------------------------------------------------

bool Animator::holds(const AnimatorController::Transition& t, double before, double after) const {
    // A negative index or exit time means that the condition is not set; those that are set must
    // all hold.
    if (t.trigger >= 0 && !values_[t.trigger]) return false;
    if (t.boolParameter >= 0 && static_cast<bool>(values_[t.boolParameter]) != t.boolValue) return false;
    if (t.exitTime >= 0) {
        if (after + kTimeEpsilon < t.exitTime) return false;
        // A looping state passes the point again in each later round; a held one stays past it.
        const bool passedNow =
            std::floor(after - t.exitTime + kTimeEpsilon) > std::floor(before - t.exitTime + kTimeEpsilon);
        // With exit time 0.75, a step from 0.7 to 0.8 moves the floor from -1 to 0 and passes. The
        // step from 0.8 to 0.9 does not, and 1.7 to 1.8 passes again.
        if (installed_->states()[state_].loop && !passedNow) return false;
    }
    return true;
}

void Animator::startTransition(const AnimatorController::Transition& t) {
    // A trigger stays set until a transition that names it is taken, so it can be set ahead of the
    // moment it is needed.
    if (t.trigger >= 0) values_[t.trigger] = 0;
    // Switching at once here also keeps a zero fade length out of the division in pose().
    if (t.fade <= 0) {
        enter(t.to, 0);
        return;
    }
    // From a fade under way, fade on from what is shown; else from the playing state.
    fromLive_ = !fading_ || !wrote_;
    if (fromLive_) {
        fromState_ = state_;
        fromTime_ = time_;
    } else {
        // A copy is needed because pose() overwrites pose_ on every frame of the new fade.
        fromPose_ = pose_;
    }
    // The source had to be saved before this call replaces state_ and time_, and fading_ must be
    // set after it because enter clears it.
    enter(t.to, 0);
    fading_ = true;
    fadeLength_ = t.fade;
    fadeTime_ = 0;
}

// Transitions from any state come before the playing state's own, and within each list the first
// that holds wins. At most one is taken per call, so a chain of them needs several frames.
bool Animator::takeTransition(double before, double after) {
    for (const auto& t : installed_->anyStateTransitions()) {
        // A bool would hold on and restart its own state every frame; only a trigger may do that.
        if (t.to == state_ && t.trigger < 0) continue;
        if (holds(t, before, after)) {
            startTransition(t);
            return true;
        }
    }
    for (const auto& t : installed_->transitionsFrom(state_))
        if (holds(t, before, after)) {
            startTransition(t);
            return true;
        }
    return false;
}

// ---- the frame -------------------------------------------------------------------------------

void Animator::sample(int state, double seconds, Pose& out) const {
    // Starting from rest puts back parts that this state's clip leaves out; a state without a clip
    // shows the rest pose.
    rig_.RestPose(out);
    const auto& s = installed_->states()[state];
    if (s.clip) s.clip->Sample(s.clip->WrapTime(seconds, s.loop), rig_.PartsOf(*s.clip), out);
}

void Animator::advance(double step) {
    const double before = normalized(state_, time_);
    time_ += step * installed_->states()[state_].speed;
    if (fading_) {
        // Fade time follows the animator's speed but not the state's: at state speed 2, a step of
        // 0.1 moves the state by 0.2 and the fade by 0.1.
        fadeTime_ += step;
        if (fromLive_) fromTime_ += step * installed_->states()[fromState_].speed;
        // Ended before transitions are tested, so one taken on this frame starts from the live
        // state and not from a frozen pose.
        if (fadeTime_ + kFadeEpsilon >= fadeLength_) fading_ = false;
    }
    takeTransition(before, normalized(state_, time_));
}

void Animator::pose() {
    sample(state_, time_, target_);
    if (!fading_) {
        // Swapping hands over the new pose without copying and keeps both buffers for the next
        // frame.
        pose_.swap(target_);
        return;
    }
    if (fromLive_)
        sample(fromState_, fromTime_, pose_);
    else
        pose_ = fromPose_;
    // The weight is the finished share of the fade: 0.05 seconds into a fade of 0.2 gives 0.25.
    const float w = static_cast<float>(fadeTime_ / fadeLength_);
    for (std::size_t i = 0; i < pose_.size() && i < target_.size(); ++i)
        pose_[i] = PartPose::Blend(pose_[i], target_[i], w);
}

void Animator::Tick(float seconds) {
    if (!sync()) return;
    // Comes after sync, which clears the rig when the controller changes.
    if (!rig_.bound()) rig_.Bind(transform(), installed_->clips(), who());
    advance(static_cast<double>(seconds) * speed);
    pose();
    rig_.Write(pose_);
    // From here on pose_ is what the parts show, so a transition that interrupts a fade may start
    // from it.
    wrote_ = true;
}

void Animator::OnEnable() {
    // Coming back after being disabled starts over, as after a new controller.
    if (enabledBefore_ && installed_) {
        // Skipped on the first enable, so a state chosen or a trigger set before then survives.
        resetParameters(false);
        enter(installed_->defaultState(), 0);
    }
    enabledBefore_ = true;
    if (AnimationSystem* s = animation()) s->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* s = animation()) s->Remove(*this);
}

}  // namespace roomie
