#pragma once
// A vertical swipe anywhere on the screen squashes (finger down) or stretches (finger up) the idling
// character; on release it springs back: a deep squash releases into a flip with the jump sound, a
// long stretch snaps back elastically with it, a small one settles silently. A swipe that turns
// sideways into a spin settles silently too when the finger lifts.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/flow/TweenHandle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class CharacterJump : public Behaviour {
    ROOMIE_REFLECT(CharacterJump)

    static constexpr float kMaxDelta = 100;        // swipe amount at half the screen's height
    static constexpr float kFlipDelta = 40;        // squash past this flips
    static constexpr float kStretchDelta = -40;    // stretch past this springs back elastically
    static constexpr float kSquashPerDelta = -0.3f / 100;  // height scale units per swipe unit

    void BackToNormalScale();
    void BackToNormalAngle();
    // The swipe amount for a finger that moved from startY to currentY (pixels) on a screen
    // screenHeight pixels high, clamped to ±kMaxDelta.
    static float SwipeDelta(float startY, float currentY, float screenHeight);

protected:
    void Start() override;
    void Update() override;

private:
    void playJumpClip();
    void settleIfHeld();

    std::shared_ptr<AudioClip> jumpClip;
    Ref<Transform> characterTransform;
    std::vector<std::string> randomFlipAnimations;
    float startScale = 1;      // rest local scale, first coordinate
    float startEulerY = 0;     // degrees, rest world rotation about the vertical axis
    float startTouchPosY = 0;  // pixels, screen height of the touch when it began
    float deltaY = 0;          // swipe amount, -100..100

    TweenHandle springBack_;
};

}  // namespace roomie
