/*
 * Translates input events to and from JSON through two name tables that serve both directions, so
 * a name that is written can be read back. Writing puts out just the fields the kind uses; reading
 * checks each field before taking it and stops at the first problem with a message. Fields taken
 * before a failure stay in the event, so use it only when FromJson returns true.
 */
#include "engine/input/InputEventJson.h"

#include <array>
#include <cmath>
#include <utility>

namespace roomie {
namespace {

constexpr std::array<std::pair<TouchPhase, const char*>, 5> kPhases{{
    {TouchPhase::Began, "began"},
    {TouchPhase::Moved, "moved"},
    {TouchPhase::Stationary, "stationary"},
    {TouchPhase::Ended, "ended"},
    {TouchPhase::Canceled, "canceled"},
}};

// A new kind needs a row here: without one it is written as "touch" and its name is refused on
// reading.
constexpr std::array<std::pair<InputEvent::Kind, const char*>, 6> kKinds{{
    {InputEvent::Kind::Touch, "touch"},
    {InputEvent::Kind::PointerDown, "pointerDown"},
    {InputEvent::Kind::PointerUp, "pointerUp"},
    {InputEvent::Kind::PointerMove, "pointerMove"},
    {InputEvent::Kind::KeyDown, "keyDown"},
    {InputEvent::Kind::KeyUp, "keyUp"},
}};

const char* kindName(InputEvent::Kind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    return "touch";
}

bool isKey(InputEvent::Kind kind) { return kind == InputEvent::Kind::KeyDown || kind == InputEvent::Kind::KeyUp; }

// On failure `out` keeps its old value and the error names the coordinate.
bool readCoordinate(const Json& j, const char* name, float& out, std::string& error) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("an input event needs a number '") + name + "'";
        return false;
    }
    out = it->get<float>();
    return true;
}

}  // namespace

const char* InputEventJson::PhaseName(TouchPhase phase) {
    for (const auto& [p, name] : kPhases)
        if (p == phase) return name;
    return "began";
}

// The match is exact, case included: "ended" is found, "Ended" gives nullopt.
std::optional<TouchPhase> InputEventJson::PhaseFromName(const std::string& name) {
    for (const auto& [p, n] : kPhases)
        if (name == n) return p;
    return std::nullopt;
}

Json InputEventJson::ToJson(const InputEvent& e) {
    Json j = {{"kind", kindName(e.kind)}};
    if (isKey(e.kind)) {
        j["key"] = e.key;
        return j;
    }
    if (e.kind == InputEvent::Kind::Touch) {
        j["id"] = e.id;
        j["phase"] = PhaseName(e.phase);
    }
    // A double holds each finite float exactly, so narrowing it again in readCoordinate gives the
    // same float.
    j["x"] = static_cast<double>(e.position.x);
    j["y"] = static_cast<double>(e.position.y);
    return j;
}

bool InputEventJson::FromJson(const Json& j, InputEvent& e, std::string& error) {
    // The order of the tests matters: `j` is const, so `j["kind"]` may be used only after
    // contains() has found it.
    if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) {
        error = "an input event needs a 'kind'";
        return false;
    }
    const std::string kind = j["kind"].get<std::string>();
    bool known = false;
    for (const auto& [k, name] : kKinds)
        if (kind == name) {
            e.kind = k;
            known = true;
        }
    if (!known) {
        error = "unknown input event kind '" + kind + "'";
        return false;
    }
    if (isKey(e.kind)) {
        if (!j.contains("key") || !j["key"].is_string()) {
            error = "a key event needs a string 'key'";
            return false;
        }
        e.key = j["key"].get<std::string>();
        return true;
    }
    if (e.kind == InputEvent::Kind::Touch) {
        if (!j.contains("id") || !j["id"].is_number_integer() || !j.contains("phase") || !j["phase"].is_string()) {
            error = "a touch event needs an integer 'id' and a 'phase'";
            return false;
        }
        const auto phase = PhaseFromName(j["phase"].get<std::string>());
        // Read wide and checked before the cast to int; narrowed first, an id of 4294967296 could
        // pass as 0.
        const long long id = j["id"].get<long long>();
        if (!phase || id < 0 || id > 1000) {
            error = "a touch event has an unknown phase or an id out of range";
            return false;
        }
        e.phase = *phase;
        e.id = static_cast<int>(id);
    }
    return readCoordinate(j, "x", e.position.x, error) && readCoordinate(j, "y", e.position.y, error);
}

}  // namespace roomie
