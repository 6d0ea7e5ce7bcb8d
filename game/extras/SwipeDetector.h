#pragma once
// Turns horizontal swipes anywhere on the screen into a spin of the character. The movement is
// measured from where the touch began or from the last recognised swipe, so one long drag can spin
// the character several times.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class SwipeDetector : public Behaviour {
    ROOMIE_REFLECT(SwipeDetector)

    static constexpr const char* kSpinLeft = "Spin In Place";
    static constexpr const char* kSpinRight = "Spin In Place (Mirror)";

    Vector2 fingerDownPos{0, 0};
    Vector2 fingerUpPos{0, 0};
    bool detectSwipeAfterRelease = false;
    float SWIPE_THRESHOLD = 20;   // pixels along the swipe's axis

protected:
    void Update() override;

private:
    void CheckSwipe();
    void PlaySpin(const char* state);
};

}  // namespace roomie
