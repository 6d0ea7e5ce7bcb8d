/*
 * Turns queued events into the touch, pointer and key state that stays readable for one frame.
 * OnFrameStart first clears what belonged to the last frame, then sends each event through apply,
 * where touch 0 also drives the primary pointer. Held state (held_, keys_) lasts across frames,
 * while the down and up marks last one. OnSceneLoaded only sets a flag, which the next
 * OnFrameStart uses up.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace roomie {

void InputSystem::OnFrameStart() {
    // Last frame's finished touches go; the rest stand still until an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    down_ = up_ = false;
    keysDown_.clear();
    keysUp_.clear();
    std::vector<InputEvent> events;
    // Swapping first means an event queued by the observer waits for the next frame and cannot
    // disturb the loop below.
    events.swap(queued_);
    if (events.size() > kMaxEventsPerFrame) events.resize(kMaxEventsPerFrame);
    const long long frame = World::Current().time().frameCount;
    const bool dropPresses = sceneReplaced_;
    sceneReplaced_ = false;
    for (const InputEvent& e : events) {
        // The observer runs before the drop, so it is told of dropped presses too.
        if (observer_) observer_(frame, e);
        // A dropped touch never began here, so its moves and end are ignored as well.
        if (dropPresses && isPress(e)) continue;
        apply(e);
    }
}

void InputSystem::OnSceneLoaded() {
    // The first scene, loaded before any frame, has no scene before it.
    if (World::Current().time().frameCount > 0) sceneReplaced_ = true;
}

bool InputSystem::isPress(const InputEvent& e) {
    return e.kind == InputEvent::Kind::PointerDown ||
           (e.kind == InputEvent::Kind::Touch && e.phase == TouchPhase::Began);
}

void InputSystem::apply(const InputEvent& e) {
    // A NaN or infinite coordinate discards a touch or pointer event, which keeps it out of the
    // stored positions. Key events carry on regardless.
    const bool finite = std::isfinite(e.position.x) && std::isfinite(e.position.y);
    switch (e.kind) {
        case InputEvent::Kind::Touch:
            if (finite) applyTouch(e);
            break;
        case InputEvent::Kind::PointerDown:
            if (finite) pointerPress(e.position);
            break;
        case InputEvent::Kind::PointerUp:
            if (finite) pointerRelease(e.position);
            break;
        case InputEvent::Kind::PointerMove:
            if (finite) pointer_ = e.position;
            break;
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown for a key still held does not count as a new press.
            if (!keys_.count(e.key)) keysDown_.insert(e.key);
            keys_.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            // erase returns 0 for a key that was not held, so a stray KeyUp leaves no mark.
            if (keys_.erase(e.key)) keysUp_.insert(e.key);
            break;
    }
}

void InputSystem::applyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            // A finger that begins again without ending: the old touch is cancelled in place.
            it->phase = TouchPhase::Began;
            it->position = e.position;
            it->deltaPosition = {0, 0};
        } else {
            if (touches_.size() >= kMaxTouches) return;
            touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
        }
        if (e.id == 0) pointerPress(e.position);
        return;
    }
    if (it == touches_.end()) return;  // moves and ends of a touch that never began are ignored
    // Deltas add up over the frame: moves from x 100 to 110 and then 125 give 25.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    switch (e.phase) {
        case TouchPhase::Moved:
            // A touch that began this frame stays Began when it moves, or the game would miss its
            // start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            it->phase = e.phase;
            break;
        case TouchPhase::Began:
            break;
    }
    if (e.id == 0) {
        pointer_ = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) pointerRelease(e.position);
    }
}

void InputSystem::pointerPress(Vector2 at) {
    pointer_ = at;
    // The marks are only set here and in pointerRelease, never cleared, so a press and release
    // within one frame show both.
    if (!held_) down_ = true;
    held_ = true;
}

void InputSystem::pointerRelease(Vector2 at) {
    pointer_ = at;
    if (held_) up_ = true;
    held_ = false;
}

}  // namespace roomie
