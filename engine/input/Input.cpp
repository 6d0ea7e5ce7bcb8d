/*
 * Answers the game's static input queries from the input system of the current world. Nothing is
 * stored here, so each call needs a current world that has that system.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace roomie {
namespace {
const InputSystem& sys() { return *World::Current().GetSystem<InputSystem>(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(sys().touches().size()); }
// An index out of range gives a default touch, whose phase is Began, so compare with touchCount()
// first.
Touch Input::GetTouch(int index) {
    const auto& t = sys().touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
// This is the system's own list, which changes at the next frame start; copy it to keep it.
const std::vector<Touch>& Input::touches() { return sys().touches(); }
Vector2 Input::mousePosition() { return sys().pointerPosition(); }
bool Input::GetMouseButton(int button) { return button == 0 && sys().pointerHeld(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && sys().pointerDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && sys().pointerUp(); }
bool Input::GetKey(const std::string& k) { return sys().key(k); }
bool Input::GetKeyDown(const std::string& k) { return sys().keyDown(k); }
bool Input::GetKeyUp(const std::string& k) { return sys().keyUp(k); }

}  // namespace roomie
