#pragma once
// Collects input events from the window or the console and applies them at the start of the next
// frame, in the order given; several events may share a frame.
#include <functional>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

namespace roomie {

class InputSystem : public EngineSystem {
public:
    void Queue(const InputEvent& e) { queued_.push_back(e); }
    std::size_t queuedCount() const { return queued_.size(); }
    // Called with each event as it is applied, with the frame it lands in (recordings).
    void SetObserver(std::function<void(long long frame, const InputEvent&)> observer) { observer_ = std::move(observer); }

    void OnFrameStart() override;
    // A scene that replaced another during play: presses that reached us while it loaded began on
    // the scene before (a quick second tap on "Play again"), so the first frame drops them.
    void OnSceneLoaded() override;

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerDown() const { return down_; }
    bool pointerUp() const { return up_; }
    bool key(const std::string& k) const { return keys_.count(k) > 0; }
    bool keyDown(const std::string& k) const { return keysDown_.count(k) > 0; }
    bool keyUp(const std::string& k) const { return keysUp_.count(k) > 0; }
    // Set by the user interface in the frame start, before colliders are asked: while the primary
    // pointer is over an active UI control (or was pressed on one), no collider receives it.
    void pointerCaptured(bool captured) { captured_ = captured; }
    bool pointerCaptured() const { return captured_; }

private:
    void apply(const InputEvent& e);
    static bool isPress(const InputEvent& e);
    void applyTouch(const InputEvent& e);
    void pointerPress(Vector2 at);
    void pointerRelease(Vector2 at);

    static constexpr std::size_t kMaxTouches = 10;  // more fingers than a phone reports are ignored
    static constexpr std::size_t kMaxEventsPerFrame = 512;  // a flood beyond this is dropped

    std::vector<InputEvent> queued_;
    std::vector<Touch> touches_;
    std::vector<Vector2> touchStartOfFrame_;
    Vector2 pointer_{0, 0};
    bool held_ = false, down_ = false, up_ = false;
    bool captured_ = false;
    bool sceneReplaced_ = false;   // until the first frame of a scene loaded during play
    std::set<std::string> keys_, keysDown_, keysUp_;
    std::function<void(long long, const InputEvent&)> observer_;
};

}  // namespace roomie
