#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EngineSystems.h"
#include "game/character/CharacterAnimation.h"
#include "game/extras/SwipeDetector.h"

namespace roomie {
namespace {

constexpr float kExtrasSwipeDetectorFrame = 1.0f / 60;  // seconds
const std::string kRest = "Rest";  // not an idle state: no random animations interfere
const std::string kLeft = "Spin In Place";
const std::string kRight = "Spin In Place (Mirror)";

// A character animation service over an animator that knows the two spins, and a swipe detector.
// Each frame the test reads which spin (if any) the frame started, then puts the character back at rest.
class SwipeDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
        std::string error;
        auto controller = AnimatorController::FromJson(
            {{"states", {{{"name", kRest}}, {{"name", kLeft}}, {{"name", kRight}}}}}, error);
        ASSERT_TRUE(controller) << error;
        SceneObject* character = SceneObject::Create("Character");
        animator = character->AddComponent<Animator>();
        animator->SetController(controller);
        character->AddComponent<CharacterAnimation>()->animator = animator;
        detector = SceneObject::Create("Swipes")->AddComponent<SwipeDetector>();
    }

    // Applies one touch event in a frame; returns the spin it caused, or "" for none.
    std::string Touch(TouchPhase phase, Vector2 at) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.id = 0;
        e.phase = phase;
        e.position = at;
        world->GetSystem<InputSystem>()->Queue(e);
        animator->Play(kRest);
        world->Frame(kExtrasSwipeDetectorFrame);
        const std::string state = animator->currentStateName();
        return state == kRest ? "" : state;
    }

    // A straight drag from `from` by `by` in `steps` moves, then the lift; every spin in order.
    std::vector<std::string> Drag(Vector2 from, Vector2 by, int steps) {
        std::vector<std::string> spins;
        auto note = [&](const std::string& s) {
            if (!s.empty()) spins.push_back(s);
        };
        note(Touch(TouchPhase::Began, from));
        for (int k = 1; k <= steps; ++k) note(Touch(TouchPhase::Moved, from + by * (float(k) / float(steps))));
        note(Touch(TouchPhase::Ended, from + by));
        return spins;
    }

    std::unique_ptr<World> world;
    Animator* animator = nullptr;
    SwipeDetector* detector = nullptr;
};

TEST_F(SwipeDetectorTest, ShortAndDiagonalDragsAreNoSwipes) {
    struct Case {
        const char* what;
        Vector2 by;
    };
    const Case cases[] = {
        {"exactly the threshold to the right", {20, 0}},
        {"exactly the threshold to the left", {-20, 0}},
        {"diagonal, |dx| = |dy| above the threshold", {60, 60}},
        {"diagonal to the lower left", {-45, -45}},
        {"vertical", {0, 300}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Drag({500, 900}, c.by, 1).empty()) << c.what;
}

TEST_F(SwipeDetectorTest, DirectionPicksTheSpin) {
    EXPECT_EQ(Drag({500, 900}, {21, 0}, 1), std::vector<std::string>{kRight});
    EXPECT_EQ(Drag({500, 900}, {-21, 5}, 1), std::vector<std::string>{kLeft});
}

TEST_F(SwipeDetectorTest, LongDragWhileMovingSpinsEachTimeItPassesTheThreshold) {
    // 200 px left in 10 px moves: recognised at 30, 60, ..., 180 px; the last 20 px are not enough.
    EXPECT_EQ(Drag({800, 900}, {-200, 0}, 20), std::vector<std::string>(6, kLeft));
}

TEST_F(SwipeDetectorTest, AfterReleaseOnlyTheLiftCounts) {
    detector->detectSwipeAfterRelease = true;
    EXPECT_EQ(Drag({800, 900}, {-200, 0}, 20), std::vector<std::string>{kLeft});
}

TEST_F(SwipeDetectorTest, VerticalSwipeMovesTheReference) {
    // Up 100 px (a vertical swipe resets the reference), then 30 px right of that point: a swipe
    // measured from where the touch began would be vertical again.
    EXPECT_EQ(Touch(TouchPhase::Began, {500, 500}), "");
    EXPECT_EQ(Touch(TouchPhase::Moved, {500, 600}), "");
    EXPECT_EQ(Touch(TouchPhase::Moved, {530, 600}), kRight);
}

TEST_F(SwipeDetectorTest, TouchesShareTheReference) {
    // A second finger begins elsewhere (after the first finger's touch in the frame's list): the
    // reference jumps there, so the first finger's next move is measured from the second's start.
    EXPECT_EQ(Touch(TouchPhase::Began, {500, 500}), "");
    InputEvent second;
    second.kind = InputEvent::Kind::Touch;
    second.id = 1;
    second.phase = TouchPhase::Began;
    second.position = {100, 500};
    world->GetSystem<InputSystem>()->Queue(second);
    EXPECT_EQ(Touch(TouchPhase::Moved, {500, 500}), "");
    EXPECT_EQ(Touch(TouchPhase::Moved, {505, 500}), kRight);  // 405 px right of the second finger
}

}  // namespace
}  // namespace roomie
