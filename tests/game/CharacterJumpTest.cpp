// Swipes on the idling character: the squash or stretch follows the finger, and the release springs
// back by how far the finger went (a flip with the jump sound, an elastic snap with it, or a quiet
// settle).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CharacterTestScene.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterJump.h"

namespace roomie {
namespace {

using testing::CharacterScene;
using testing::kFrame;
using testing::kScreenHeight;

constexpr float kStartY = 1200;  // pixels, where every swipe starts

TEST(CharacterJumpSwipe, AmountIsTwiceThePercentOfTheScreenAndClamped) {
    struct Case {
        float startY, currentY, expected;
    };
    const Case cases[] = {
        {1000, 700, 30},     // 300 pixels down on a 2000-pixel screen
        {1000, 500, 50},
        {1000, 600, 40},     // exactly the flip threshold
        {1000, 2200, -100},  // 1200 up would be -120
        {1000, 2000, -100},  // exactly half the screen up
        {1500, 300, 100},    // 1200 down would be 120
        {1000, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CharacterJump::SwipeDelta(c.startY, c.currentY, kScreenHeight), c.expected)
            << c.startY << " -> " << c.currentY;
}

class CharacterJumpTest : public CharacterScene {
protected:
    std::string characterOverrides() const override {
        return R"("overrides": {":CharacterAnimation": {"randomAnimationsEnabled": false}})";
    }
    void SetUp() override {
        CharacterScene::SetUp();
        Frames(2);
        Sounds();
    }
    Transform& character() const { return Find("Character")->transform(); }
    float height() const { return character().localScale().y; }
    CharacterAnimation& animation() const { return *CharacterAnimation::Instance(); }
    std::string state() const { return animation().animator->currentStateName(); }

    // The finger goes down (positive) or up (negative) and stays on the screen.
    void Press(float pixelsDown) {
        Touch(TouchPhase::Began, {540, kStartY});
        Frames();
        for (int i = 1; i <= 5; ++i) {
            Touch(TouchPhase::Moved, {540, kStartY - pixelsDown * i / 5.0f});
            Frames();
        }
    }
    void Release(float pixelsDown, TouchPhase phase = TouchPhase::Ended) {
        Touch(phase, {540, kStartY - pixelsDown});
        Frames();
    }
};

TEST_F(CharacterJumpTest, ReleaseSpringsBackByHowFarTheFingerWent) {
    struct Case {
        float pixelsDown;
        float heldHeight;  // scale while the finger stays
        float seconds;     // of the spring-back
        bool elastic;      // overshoots the rest size on the way
        bool flips;
        bool sounds;
    };
    const Case cases[] = {
        {300, 0.91f, 0.3f, false, false, false},
        {400, 0.88f, 0.3f, false, false, false},  // exactly 40 is not past it
        {-400, 1.12f, 0.3f, false, false, false},
        {500, 0.85f, 0.2f, false, true, true},
        {-1200, 1.3f, 0.5f, true, false, true},   // clamped to -100
        {1300, 0.7f, 0.2f, false, true, true},    // clamped to 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsDown);
        ASSERT_TRUE(animation().IsIdle()) << state();
        Press(c.pixelsDown);
        EXPECT_NEAR(height(), c.heldHeight, 1e-4);
        EXPECT_NEAR(character().localScale().x, 1, 1e-6);
        EXPECT_EQ(animation().idleTimer, 0);

        Release(c.pixelsDown);
        const double released = Now();
        const std::string after = state();
        EXPECT_EQ(after == "Front Flip" || after == "Back Flip", c.flips) << after;
        const Json sounds = Sounds();
        int jumps = 0;
        for (const Json& s : sounds)
            if (s["clip"] == "jump") {
                ++jumps;
                EXPECT_GE(s["pitch"].get<double>(), 0.9 - 1e-6);
                EXPECT_LE(s["pitch"].get<double>(), 1.199 + 1e-6);
            }
        EXPECT_EQ(jumps, c.sounds ? 1 : 0);

        float lowest = height(), highest = height();
        while (Now() - released < c.seconds - 2 * kFrame) {
            Frames();
            lowest = std::min(lowest, height());
            highest = std::max(highest, height());
        }
        EXPECT_GT(std::abs(height() - 1), 1e-5) << "settled before " << c.seconds << " s";
        Frames(3);
        EXPECT_NEAR(height(), 1, 1e-5) << "not settled after " << c.seconds << " s";
        const bool overshot = c.heldHeight > 1 ? lowest < 1 - 0.01f : highest > 1 + 0.01f;
        EXPECT_EQ(overshot, c.elastic);
        Seconds(2);  // a flip ends and the character idles again
    }
}

TEST_F(CharacterJumpTest, CancelledTouchKeepsTheSquashUntilALaterTouchEnds) {
    Press(300);
    Release(300, TouchPhase::Canceled);
    Seconds(1);
    EXPECT_NEAR(height(), 0.91f, 1e-4);
    // A tap: it starts a new swipe of amount 0, whose end settles the character.
    Touch(TouchPhase::Began, {540, 600});
    Frames();
    Touch(TouchPhase::Ended, {540, 600});
    Frames();
    Seconds(0.35);
    EXPECT_NEAR(height(), 1, 1e-5);
    EXPECT_EQ(Played("jump"), 0);
}

TEST_F(CharacterJumpTest, SwipeWhileTheCharacterIsBusyChangesNothing) {
    animation().Play("Happy");
    Frames();
    Press(500);
    Release(500);
    EXPECT_EQ(state(), "Happy");
    EXPECT_FLOAT_EQ(height(), 1);
    EXPECT_EQ(Played("jump"), 0);
}

TEST_F(CharacterJumpTest, ASquashThatTurnsIntoASpinStillSettlesWhenLetGo) {
    Press(300);
    animation().Play("Spin In Place");  // the swipe turned sideways
    Frames();
    Release(300);
    Seconds(0.35);
    EXPECT_NEAR(height(), 1, 1e-5);
    EXPECT_EQ(state(), "Spin In Place") << "the spin plays on";
    EXPECT_EQ(Played("jump"), 0);
}

}  // namespace
}  // namespace roomie
