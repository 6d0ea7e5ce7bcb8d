#pragma once
// Input events as JSON, shared by the console's input commands and by recordings:
//   {"kind": "touch", "id": 0, "phase": "began", "x": 540, "y": 1170}
//   {"kind": "pointerDown" | "pointerUp" | "pointerMove", "x": ..., "y": ...}
//   {"kind": "keyDown" | "keyUp", "key": "space"}
// Coordinates are written exactly, so a recording plays back bit for bit.
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class InputEventJson {
public:
    static Json ToJson(const InputEvent& e);
    // False with a sentence naming what is wrong.
    static bool FromJson(const Json& j, InputEvent& e, std::string& error);

    static const char* PhaseName(TouchPhase phase);
    static std::optional<TouchPhase> PhaseFromName(const std::string& name);
};

}  // namespace roomie
