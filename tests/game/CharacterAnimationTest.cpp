// The character animation service: random idle states every whole 3 to 7 seconds while idling,
// listening followed by a delayed emotion reaction with its voice, and the animation sets of the
// main and ragdoll modes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CharacterTestScene.h"
#include "engine/anim/Animator.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterRagdoll.h"
#include "game/modes/ModeMain.h"
#include "game/modes/ModeRagdoll.h"

namespace roomie {
namespace {

using testing::CharacterScene;
using testing::kFrame;

// Steps the character scene frame by frame and judges the animation service by the animator's
// current state name, the idle timer and the voices started. Each read of the sounds returns only
// what began since the read before, so tests call Sounds() once to discard start-up noise before
// the action they measure. An emotion's state and its voice clip share a name, which lets this one
// set filter the sounds and lets a test compare the two. A second fixture swaps the random idle
// list for a single state so that the pick is predictable.
const std::set<std::string> kEmotions = {"Happy", "Laugh", "Surprised", "Angry", "Sad", "Dizzy"};

class CharacterAnimationTest : public CharacterScene {
protected:
    CharacterAnimation& animation() const { return *CharacterAnimation::Instance(); }
    Animator& animator() const { return *animation().animator; }
    std::string state() const { return animator().currentStateName(); }
    // The emotion voices started since the last call, with the time each was found.
    std::vector<std::string> EmotionSounds() {
        std::vector<std::string> out;
        for (const Json& s : Sounds())
            if (kEmotions.count(s["clip"].get<std::string>())) out.push_back(s["clip"]);
        return out;
    }
};

// Random idles are watched through a state that is not an idle one, so each start shows.
class CharacterRandomIdleTest : public CharacterAnimationTest {
protected:
    std::string characterOverrides() const override {
        return R"("overrides": {":CharacterAnimation": {"randomAnimationTriggers": ["Wave"]}})";
    }
};

TEST_F(CharacterRandomIdleTest, StartsOnTheFirstFrameThenEveryWholeThreeToSevenSeconds) {
    Frames();
    EXPECT_EQ(state(), "Wave");
    // The first start is noted by hand, because the loop below sees only changes into Wave and the
    // character is already waving here.
    std::vector<double> starts{Now()};
    std::string last = state();
    while (Now() < 60) {
        Frames();
        if (state() == "Wave" && last != "Wave") starts.push_back(Now());
        last = state();
    }
    // Even if each gap were the longest, 7 s, starts at 0, 7, 14 and so on up to 56 would make
    // nine within the 60 s.
    ASSERT_GE(starts.size(), 9u);
    std::set<long> seen;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        const long whole = std::lround(gap);
        EXPECT_GE(whole, 3) << gap;
        EXPECT_LE(whole, 7) << gap;
        // The timer is looked at once per frame, so a start can come slightly after the whole
        // second; the tolerance allows for that at both ends of the gap.
        EXPECT_LE(std::abs(gap - whole), 2.5 * kFrame) << gap;
        seen.insert(whole);
    }
    EXPECT_GE(seen.size(), 3u) << "the gaps should vary";
}

TEST_F(CharacterRandomIdleTest, ACheckWhileBusyPlaysNothingAndWaitsAFreshInterval) {
    Frames();
    animation().Play("Robot Dance");
    // Brings the check forward to half a second. Since 0.5 is neither whole nor at least 3,
    // finding it still there afterwards would fail the checks on the next interval.
    SetField(animation(), "nextRandomAnimationTime", 0.5);
    animation().idleTimer = 0;
    Seconds(0.5 + 2 * kFrame);
    EXPECT_EQ(state(), "Robot Dance");
    const float next = GetField(animation(), "nextRandomAnimationTime").get<float>();
    EXPECT_EQ(next, std::round(next));
    EXPECT_GE(next, 3);
    EXPECT_LE(next, 7);
    // A timer that had not restarted at the check would stand at about 0.5 s.
    EXPECT_LT(animation().idleTimer, 3 * kFrame);
}

TEST_F(CharacterRandomIdleTest, SwitchedOffNothingPlaysAndTheTimerStands) {
    // Set before any frame has run, because the first frame would otherwise start a random idle.
    SetField(animation(), "randomAnimationsEnabled", false);
    // Longer than the longest interval of 7 s, so a check that still ran would have come due.
    Seconds(8);
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(animation().idleTimer, 0);
}

TEST_F(CharacterAnimationTest, ListeningWithoutATimeSchedulesNoReaction) {
    Frames();
    Sounds();
    animation().PlayListenAnimation("Listening", 0);
    EXPECT_EQ(state(), "Listening");
    Seconds(5);
    EXPECT_EQ(state(), "Listening");
    EXPECT_TRUE(EmotionSounds().empty());
}

TEST_F(CharacterAnimationTest, ListeningReactsWithARandomEmotionAndItsVoiceOnTime) {
    Frames();
    Sounds();
    animation().PlayListenAnimation("Listening", 2.5f);
    // Stops two frames short to catch an early reaction; the three frames below then carry the
    // time just past 2.5 s.
    Seconds(2.5 - 2 * kFrame);
    EXPECT_EQ(state(), "Listening");
    EXPECT_TRUE(EmotionSounds().empty());
    Frames(3);
    const auto voices = EmotionSounds();
    ASSERT_EQ(voices.size(), 1u);
    // The emotion is picked at random, so state and voice are compared with each other and not
    // with a fixed name.
    EXPECT_EQ(state(), voices[0]) << "the emotion's state and its voice match";
    Seconds(3);
    EXPECT_NE(state(), voices[0]) << "an emotion plays once and ends";
}

TEST_F(CharacterAnimationTest, TwoListensASecondApartReactTwice) {
    Frames();
    Sounds();
    const double start = Now();
    std::vector<double> reactions;
    animation().PlayListenAnimation("Listening", 3);
    Seconds(1);
    animation().PlayListenAnimation("Listening", 3);
    // Runs two seconds past the later reaction, so that a third one would be counted too.
    while (Now() - start < 6) {
        Frames();
        for (std::size_t i = 0; i < EmotionSounds().size(); ++i) reactions.push_back(Now() - start);
    }
    ASSERT_EQ(reactions.size(), 2u);
    // The second listen does not cancel or move the first: they come due at 0 + 3 and 1 + 3
    // seconds.
    EXPECT_NEAR(reactions[0], 3, 2 * kFrame);
    EXPECT_NEAR(reactions[1], 4, 2 * kFrame);
}

TEST_F(CharacterAnimationTest, ListeningDuringTheRagdollChangesNothing) {
    Frames();
    auto* ragdoll = Get<CharacterRagdoll>("Character");
    ragdoll->BUTTON_ChangeState();
    Frames();
    Sounds();
    const std::string before = state();
    const float timer = animation().idleTimer;
    animation().PlayListenAnimation("Listening", 1);
    // Covers the 1 s reaction time with a second to spare.
    Seconds(2);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(EmotionSounds().empty());
    EXPECT_GE(animation().idleTimer, timer) << "not reset";
    ragdoll->BUTTON_ChangeState();
}

TEST_F(CharacterAnimationTest, AnEmotionVoiceNeedsExactlyOneClipOfItsName) {
    Frames();
    Sounds();
    animation().PlayEmotionSound("Sad");
    EXPECT_EQ(EmotionSounds(), std::vector<std::string>{"Sad"});
    // Happy now matches two entries and Sad none, so both calls below must stay silent.
    SetField(animation(), "emotionClips", Json{"Sounds/emotions/Happy", "Sounds/emotions/Happy"});
    animation().PlayEmotionSound("Happy");
    animation().PlayEmotionSound("Sad");
    Frames();
    EXPECT_TRUE(EmotionSounds().empty());
}

TEST_F(CharacterAnimationTest, TriggersRestartTheIdleCount) {
    Seconds(1);
    ASSERT_GT(animation().idleTimer, 0);
    animation().SetAnimationTrigger("ToAngry");
    // Read before the next frame, which could start counting again.
    EXPECT_EQ(animation().idleTimer, 0);
    Frames();
    EXPECT_EQ(state(), "Angry");
}

TEST_F(CharacterAnimationTest, MainModeInstallsTheMainSetAndLeavingItChangesNothing) {
    Frames();
    const auto main = animator().controller;
    animation().ChangeAnimatorType(AnimatorType::Boxing);
    const auto boxing = animator().controller;
    // The checks below compare controllers by identity and would prove nothing if both modes
    // shared one.
    ASSERT_NE(main, boxing);
    auto* mode = SceneObject::Create("Main Mode")->AddComponent<ModeMain>();
    mode->SetModeActive(true);
    EXPECT_EQ(animator().controller, main);
    // Installs a set that is neither Main nor Boxing, so any change made on leaving the mode would
    // show.
    animation().ChangeAnimatorType(AnimatorType::Dance);
    const auto dance = animator().controller;
    mode->SetModeActive(false);
    EXPECT_EQ(animator().controller, dance);
    animation().ToIdle();
    EXPECT_EQ(state(), "Idle");
}

}  // namespace
}  // namespace roomie
