/*
 * Builds an animator controller from parsed JSON, then answers name and clip lookups on it. The
 * reading helpers report bad data by throwing, and FromJson catches, turning the message into
 * `error` and a null result, so a half-filled controller is never handed out. Reading order
 * matters: parameters first, then states, then the default state and the transitions, because the
 * later steps turn names into indices by searching the controller filled so far. Once loaded,
 * transitions refer to states and parameters only by position in those vectors, so neither may be
 * reordered afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

using Json = nlohmann::json;
using Parameter = AnimatorController::Parameter;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// Reading fails by throwing this; the message names the item.
struct ControllerError {
    std::string text;
};

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Turns a misspelt key into an error; otherwise it would be ignored and its default used in
// silence. Check is_object() before calling: asking for key() while iterating an array throws the
// JSON library's own error, which names no item.
void controllerOnlyKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            throw ControllerError{where + "unknown key " + inQuotes(key)};
    }
}

std::string text(const Json& object, const char* key, const std::string& where) {
    // contains() has to come first, since operator[] on a const object is undefined for a missing
    // key. It is also false for a value that is no object, so that case ends in the same message.
    if (!object.contains(key) || !object[key].is_string()) throw ControllerError{where + "needs " + inQuotes(key)};
    return object[key].get<std::string>();
}

// Only the type is checked here; callers check the range. The fallback is returned as it is, so it
// may lie outside the range a file is allowed.
float number(const Json& object, const char* key, float fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_number()) throw ControllerError{where + inQuotes(key) + " must be a number"};
    return object[key].get<float>();
}

int indexOf(const std::vector<std::string>& names, const std::string& n) {
    const auto it = std::find(names.begin(), names.end(), n);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Triggers take the first indices and bools follow, in the sorted key order of nlohmann::json
// rather than file order: triggers ["jump"] with bools {"run", "aim"} gives jump 0, aim 1, run 2.
// Both kinds share `names`, so one name cannot be a trigger and a bool at once.
std::vector<Parameter> readParameters(const Json& data) {
    std::vector<Parameter> out;
    std::vector<std::string> names;
    const auto add = [&](const std::string& name, bool trigger, bool value) {
        if (name.empty()) throw ControllerError{"a parameter needs a name"};
        if (indexOf(names, name) >= 0) throw ControllerError{"parameter " + inQuotes(name) + " is declared twice"};
        names.push_back(name);
        out.push_back({name, trigger, value});
    };
    if (data.contains("triggers")) {
        if (!data["triggers"].is_array()) throw ControllerError{"\"triggers\" must be a list of names"};
        for (const Json& t : data["triggers"]) {
            if (!t.is_string()) throw ControllerError{"\"triggers\" must be a list of names"};
            add(t.get<std::string>(), true, false);
        }
    }
    if (data.contains("bools")) {
        if (!data["bools"].is_object()) throw ControllerError{"\"bools\" must map names to their start values"};
        for (const auto& [name, value] : data["bools"].items()) {
            if (!value.is_boolean()) throw ControllerError{"bool " + inQuotes(name) + ": start value must be true or false"};
            add(name, false, value.get<bool>());
        }
    }
    return out;
}

// Errors name the state by its position counted from 1 until its name is known, and by name from
// then on. A clip that fails to load fails the whole controller, while leaving "clip" out is fine
// and keeps the pointer null.
State readState(const Json& s, std::size_t index) {
    std::string where = "state " + std::to_string(index + 1) + ": ";
    if (!s.is_object()) throw ControllerError{where + "expected an object"};
    State state;
    state.name = text(s, "name", where);
    where = "state " + inQuotes(state.name) + ": ";
    controllerOnlyKeys(s, {"name", "clip", "speed", "loop"}, where);
    if (s.contains("clip")) {
        if (!s["clip"].is_string()) throw ControllerError{where + "\"clip\" must be an asset path"};
        std::string error;
        state.clip = Assets::Load<AnimationClip>(s["clip"].get<std::string>(), error);
        if (!state.clip) throw ControllerError{where + "clip: " + error};
    }
    state.speed = number(s, "speed", 1, where);
    if (state.speed < 0) throw ControllerError{where + "\"speed\" must not be negative"};
    // The clip's own setting is the default, so this must follow the clip's loading; "loop" in the
    // state then overrides it either way. Without a clip the default is false.
    state.loop = state.clip && state.clip->loop();
    if (s.contains("loop")) {
        if (!s["loop"].is_boolean()) throw ControllerError{where + "\"loop\" must be true or false"};
        state.loop = s["loop"].get<bool>();
    }
    return state;
}

int stateIndex(const AnimatorController& c, const std::string& n, const std::string& where) {
    const int i = c.FindState(n);
    if (i < 0) throw ControllerError{where + "unknown state " + inQuotes(n)};
    return i;
}

// Checks the kind as well as the name, so an index stored in a transition's `trigger` is a
// trigger's and one in `boolParameter` is a bool's.
int parameterIndex(const AnimatorController& c, const std::string& n, bool trigger, const std::string& where) {
    const int i = c.FindParameter(n);
    if (i < 0) throw ControllerError{where + "unknown parameter " + inQuotes(n)};
    const bool isTrigger = c.parameters()[i].trigger;
    if (isTrigger != trigger)
        throw ControllerError{where + "parameter " + inQuotes(n) + " is a " + (isTrigger ? "trigger" : "bool") +
                              ", not a " + (trigger ? "trigger" : "bool")};
    return i;
}

Transition readTransition(const Json& t, const AnimatorController& c, bool fromAny, const std::string& where) {
    if (!t.is_object()) throw ControllerError{where + "expected an object"};
    if (fromAny)
        controllerOnlyKeys(t, {"to", "trigger", "bool", "value", "fade"}, where);
    else
        controllerOnlyKeys(t, {"from", "to", "trigger", "bool", "value", "exitTime", "fade"}, where);
    Transition out;
    out.to = stateIndex(c, text(t, "to", where), where);
    if (t.contains("trigger")) out.trigger = parameterIndex(c, text(t, "trigger", where), true, where);
    if (t.contains("bool")) out.boolParameter = parameterIndex(c, text(t, "bool", where), false, where);
    if (t.contains("value")) {
        // Needs "bool" to have been read already: a "value" with no bool to compare is an error.
        // With "value" left out, {"bool": "run"} asks for run to be true.
        if (out.boolParameter < 0 || !t["value"].is_boolean())
            throw ControllerError{where + "\"value\" is the true or false a \"bool\" must have"};
        out.boolValue = t["value"].get<bool>();
    }
    // -1 marks "no exit time", so the range check applies only when the key is present: left out
    // passes, 0 passes, -0.5 is refused.
    out.exitTime = number(t, "exitTime", -1, where);
    if (t.contains("exitTime") && out.exitTime < 0) throw ControllerError{where + "\"exitTime\" must not be negative"};
    out.fade = number(t, "fade", AnimatorController::kDefaultFade, where);
    if (out.fade < 0) throw ControllerError{where + "\"fade\" must not be negative"};
    // The general check below would catch this too, but its message suggests "exitTime", a key
    // that anyState transitions may not have.
    if (fromAny && out.trigger < 0 && out.boolParameter < 0)
        throw ControllerError{where + "needs a condition: a \"trigger\" or a \"bool\""};
    if (out.trigger < 0 && out.boolParameter < 0 && out.exitTime < 0)
        throw ControllerError{where + "needs a condition: a \"trigger\", a \"bool\" or an \"exitTime\""};
    return out;
}

// Returns a reference into `data`, or to a static empty array when the key is absent, so callers
// can loop without a special case and the reference never points at a temporary.
const Json& list(const Json& data, const char* key) {
    static const Json empty = Json::array();
    if (!data.contains(key)) return empty;
    if (!data[key].is_array()) throw ControllerError{inQuotes(key) + " must be a list"};
    return data[key];
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& data, std::string& error) {
    try {
        if (!data.is_object()) throw ControllerError{"a controller is a JSON object"};
        controllerOnlyKeys(data, {"triggers", "bools", "states", "defaultState", "anyState", "transitions"}, "");
        auto c = std::make_shared<AnimatorController>();
        c->parameters_ = readParameters(data);
        const Json& states = list(data, "states");
        if (states.empty()) throw ControllerError{"\"states\" must list at least one state"};
        for (std::size_t i = 0; i < states.size(); ++i) {
            State s = readState(states[i], i);
            // Searched before the push, or the state would find itself.
            if (c->FindState(s.name) >= 0) throw ControllerError{"state " + inQuotes(s.name) + " is declared twice"};
            c->states_.push_back(std::move(s));
        }
        // Without the key the index stays 0, the first state, which exists because an empty list
        // was refused above.
        if (data.contains("defaultState"))
            c->defaultState_ = stateIndex(*c, text(data, "defaultState", ""), "\"defaultState\": ");
        const Json& any = list(data, "anyState");
        for (std::size_t i = 0; i < any.size(); ++i)
            c->anyState_.push_back(
                readTransition(any[i], *c, true, "anyState transition " + std::to_string(i + 1) + ": "));
        // One entry per state, even for states that nothing leaves, because transitionsFrom()
        // indexes without a bounds check.
        c->fromState_.resize(c->states_.size());
        const Json& from = list(data, "transitions");
        for (std::size_t i = 0; i < from.size(); ++i) {
            std::string where = "transition " + std::to_string(i + 1) + ": ";
            // The source is resolved first because it picks the list to append to and lets later
            // errors name the state. An entry that is not an object already fails here, as lacking
            // "from".
            const int source = stateIndex(*c, text(from[i], "from", where), where);
            where = "transition " + std::to_string(i + 1) + " (from " + inQuotes(c->states_[source].name) + "): ";
            c->fromState_[source].push_back(readTransition(from[i], *c, false, where));
        }
        return c;
    } catch (const ControllerError& e) {
        error = e.text;
    } catch (const Json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

void AnimatorController::RegisterLoader() {
    Assets::RegisterLoader<AnimatorController>(
        {".json"}, [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Asset> {
            Json data;
            if (!AssetFile::ReadJson(file, data, error)) return nullptr;
            return FromJson(data, error);
        });
}

// Exact match by linear search. Loading refuses duplicate names, so at most one state can match;
// FromJson relies on the -1 for that very check.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// In order of first use, skipping states without a clip: states playing A, B, A give {A, B}. The
// pointers are not owning; the states keep the clips alive, so don't hold them longer than the
// controller.
std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    for (const State& s : states_)
        if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end()) out.push_back(s.clip.get());
    return out;
}

}  // namespace roomie
