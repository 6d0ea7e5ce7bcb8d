/*
 * Measures each touch against a reference point, kept in fingerUpPos despite its name, and plays a
 * spin when the sideways movement passes the threshold and outweighs the vertical one.
 */
#include "game/extras/SwipeDetector.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"

namespace roomie {

void SwipeDetector::Reflect(Reflector<SwipeDetector>& r) {
    ROOMIE_FIELDS(r, fingerDownPos, fingerUpPos, detectSwipeAfterRelease, SWIPE_THRESHOLD);
}

void SwipeDetector::Update() {
    // Every touch of the frame feeds the same two positions.
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            fingerUpPos = touch.position;
            fingerDownPos = touch.position;
        }
        // With detectSwipeAfterRelease set, a drag is judged only once, when the touch ends.
        if (touch.phase == TouchPhase::Moved && !detectSwipeAfterRelease) {
            fingerDownPos = touch.position;
            CheckSwipe();
        }
        if (touch.phase == TouchPhase::Ended) {
            fingerDownPos = touch.position;
            CheckSwipe();
        }
    }
}

void SwipeDetector::CheckSwipe() {
    const float dx = fingerDownPos.x - fingerUpPos.x;
    const float dy = fingerDownPos.y - fingerUpPos.y;
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    if (ay > SWIPE_THRESHOLD && ay > ax) {
        // Vertical swipes only move the reference.
        fingerUpPos = fingerDownPos;
    } else if (ax > SWIPE_THRESHOLD && ax > ay) {
        // With a threshold of 20, a drag from x 100 to 125 spins right and moves the reference to
        // 125; the next spin needs x above 145 or below 105.
        PlaySpin(dx > 0 ? kSpinRight : kSpinLeft);
        fingerUpPos = fingerDownPos;
    }
}

void SwipeDetector::PlaySpin(const char* state) { CharacterAnimation::Instance()->Play(state); }

}  // namespace roomie
