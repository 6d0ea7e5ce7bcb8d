#pragma once
// An animator's state machine as data (assets/anim/controllers/*.json, format in
// docs/animation.md): trigger and bool parameters, states that play a clip at a speed, and
// transitions with a cross-fade, from any state on a trigger or from one state on a trigger, a
// bool's value or the state's end. Loading checks every name: an unknown state, parameter or clip
// is an error naming the item.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Asset.h"

namespace roomie {

class AnimatorController : public Asset {
public:
    static constexpr float kDefaultFade = 0.25f;       // seconds of cross-fade when a file names none
    static constexpr float kEmptyStateLength = 1.0f;   // seconds: a state without a clip still has an end

    struct Parameter {
        std::string name;
        bool trigger = false;       // else a bool
        bool defaultValue = false;  // bools only
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // may be null: the state holds the rest pose
        float speed = 1;
        bool loop = false;
        float length() const { return clip ? clip->length() : kEmptyStateLength; }
    };
    // Taken when every condition it names holds; at least one is named.
    struct Transition {
        int to = 0;
        int trigger = -1;        // parameter index or -1
        int boolParameter = -1;  // parameter index or -1
        bool boolValue = true;
        float exitTime = -1;     // normalized time of the state (1 = its end), or < 0 for none
        float fade = kDefaultFade;  // seconds
    };

    // Null and `error` naming the item when the data is wrong. Clips load by asset path.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data, std::string& error);
    // Makes controllers loadable by path (".json" under an asset folder).
    static void RegisterLoader();

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    int defaultState() const { return defaultState_; }
    // Checked first, in file order.
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    // Those leaving `state`, in file order.
    const std::vector<Transition>& transitionsFrom(int state) const { return fromState_[state]; }
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    // Every clip its states play, once each.
    std::vector<const AnimationClip*> clips() const;

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    int defaultState_ = 0;
    std::vector<Transition> anyState_;
    std::vector<std::vector<Transition>> fromState_;
};

}  // namespace roomie
