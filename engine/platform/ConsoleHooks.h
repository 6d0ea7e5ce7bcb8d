#pragma once
// What the console asks of parts of the engine that may be absent (no window, no audio device):
// each part fills in its hook when it starts and clears it when it stops.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

struct ConsoleHooks {
    // Writes the last rendered frame as PNG; unset when headless.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // Pixels of a UI rectangle's centre (origin bottom-left); nullopt for objects that are not UI.
    std::function<std::optional<Vector2>(SceneObject&)> screenPointOf;
    // Sounds started since the last call: [{clip, volume, pitch, source}].
    std::function<Json()> drainSounds;
    // The advert network's state, after an optional action: {action, unit}.
    std::function<Json(const Json& request, std::string& error)> ads;
    // Targets that are not objects, such as "@Physics": name without '@' -> its fields.
    std::map<std::string, std::function<ValueNode()>> virtualTargets;

    static ConsoleHooks& Get();
};

}  // namespace roomie
