/*
 * Turns the first touch into a squash or stretch and its release into a spring back. While the
 * character idles, Update resets deltaY when the touch begins, recomputes it on each move and
 * writes the height scale; BackToNormalScale then picks the ending from the last deltaY. Start
 * must have stored the rest scale first, since both the drag and the endings build on it.
 */
#include "game/character/CharacterJump.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/flow/Tween.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SoundManager.h"

namespace roomie {

namespace {
constexpr float kSwipeScale = 100 * 2;        // a swipe over half the screen height gives 100
constexpr float kStretchBackSeconds = 0.5f;   // out-elastic
constexpr float kFlipBackSeconds = 0.2f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kAngleBackSeconds = 0.2f;
constexpr int kMinPitch = 900;                // thousandths, inclusive
constexpr int kMaxPitch = 1200;               // thousandths, exclusive
constexpr float kPitchUnit = 1000;
}  // namespace

void CharacterJump::Reflect(Reflector<CharacterJump>& r) {
    ROOMIE_FIELDS(r, jumpClip, characterTransform, randomFlipAnimations, startScale, startEulerY, startTouchPosY,
                  deltaY);
    r.method("BackToNormalScale", &CharacterJump::BackToNormalScale);
    r.method("BackToNormalAngle", &CharacterJump::BackToNormalAngle);
}

// Positive means the finger went down, as screen y grows upwards: from 800 to 500 on a screen 1000
// high gives 300 / 1000 * 200 = 60. A move of 700 would give 140 and is cut to 100. The height
// must be above 0.
float CharacterJump::SwipeDelta(float startY, float currentY, float screenHeight) {
    float d = (startY - currentY) / screenHeight * kSwipeScale;
    if (d > kMaxDelta)
        d = kMaxDelta;
    else if (d <= -kMaxDelta)
        d = -kMaxDelta;
    return d;
}

void CharacterJump::Start() {
    Transform* t = characterTransform.get();
    if (!t) return;
    // Only x is kept and later used for all three axes, so the rest scale is taken to be uniform.
    startScale = t->localScale().x;
    startEulerY = t->eulerAngles().y;
}

void CharacterJump::Update() {
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    CharacterAnimation* animation = CharacterAnimation::Instance();
    if (!animation->IsIdle()) {
        // A swipe that turned sideways spins the character, and a spin is no idle: the finger
        // lifting must still let go of the squash, or the character stays squashed.
        if (touch.phase == TouchPhase::Ended) settleIfHeld();
        return;
    }
    animation->idleTimer = 0;  // no random idle animation while the player holds the character
    Transform* t = characterTransform.get();
    if (!t) return;

    if (touch.phase == TouchPhase::Began) {
        // A tap that never moves then settles quietly instead of reusing the last swipe's amount.
        deltaY = 0;
        startTouchPosY = touch.position.y;
    }
    if (touch.phase == TouchPhase::Moved) {
        deltaY = SwipeDelta(startTouchPosY, touch.position.y, static_cast<float>(Screen::height()));
        springBack_.Kill();  // the finger owns the scale again
        // The height changes by a fixed amount, not in proportion: with a rest scale of 1, deltaY
        // 60 gives 0.82 and -100 gives 1.3.
        t->localScale(Vector3(startScale, startScale + deltaY * kSquashPerDelta, startScale));
    }
    if (touch.phase == TouchPhase::Ended) BackToNormalScale();
}

void CharacterJump::BackToNormalScale() {
    Transform* t = characterTransform.get();
    if (!t) return;
    const Vector3 rest(startScale);
    // Both limits are strict, so exactly 40 or -40 still settles without sound.
    if (deltaY < kStretchDelta) {
        springBack_ = Tween::Scale(*t, rest, kStretchBackSeconds).SetEase(Ease::OutElastic);
        playJumpClip();
    } else if (deltaY > kFlipDelta) {
        springBack_ = Tween::Scale(*t, rest, kFlipBackSeconds);
        // RandomElement indexes the list without a check, so it needs at least one entry.
        if (!randomFlipAnimations.empty())
            if (Animator* animator = CharacterAnimation::Instance()->animator.get())
                animator->Play(ExtensionMethods::RandomElement(randomFlipAnimations));
        playJumpClip();
    } else {
        springBack_ = Tween::Scale(*t, rest, kSettleSeconds);
    }
}

void CharacterJump::settleIfHeld() {
    Transform* t = characterTransform.get();
    if (!t || t->localScale() == Vector3(startScale)) return;
    springBack_ = Tween::Scale(*t, Vector3(startScale), kSettleSeconds);
}

void CharacterJump::BackToNormalAngle() {
    if (Transform* t = characterTransform.get())
        Tween::Rotate(*t, math::Euler(Vector3(0, startEulerY, 0)), kAngleBackSeconds);
}

void CharacterJump::playJumpClip() {
    // Draws 900 to 1199, which gives a pitch of 0.9 to 1.199.
    const float pitch = static_cast<float>(Random::Range(kMinPitch, kMaxPitch)) / kPitchUnit;
    SoundManager::Instance()->PlayClip(jumpClip, 1, pitch);
}

}  // namespace roomie
