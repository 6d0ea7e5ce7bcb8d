// Dance: stepping with its wrap-around and the direct choice, the music hand-over between the
// dance source and the room's music, and the lights answering touches by screen half.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/core/SaveManager.h"
#include "tests/game/ModesTestScene.h"

namespace roomie::testing {
namespace {

// The first two tests check the plain rules for the next dance and for the half of the screen a
// touch falls in. The others open the dance mode in the shared scene and watch the character's
// state, the two music sources and the colours of the two lights. Starting a dance, by step or by
// index, silences the room's music and plays the dance's own; closing the mode turns this round.
// The first dance also sets isDancing, which lets touches change the lights and stays set after
// closing.
TEST(ModeDanceStep, StepsWrapAtBothEndsAndAStepBackBeforeAnyDanceGoesToTheLast) {
    struct Case {
        int current, direction, next;
    };
    // With three dances, -1 means that none was chosen yet. A step back from there needs its own
    // rule: -2 wrapped by three would give 1, not the last dance, 2.
    for (const Case c : {Case{-1, 1, 0}, Case{0, 1, 1}, Case{2, 1, 0}, Case{0, -1, 2}, Case{1, -1, 0},
                         Case{-1, -1, 2}})
        EXPECT_EQ(ModeDance::StepIndex(c.current, c.direction, 3), c.next) << c.current << " by " << c.direction;
}

TEST(ModeDanceLights, HalfTheWidthAndBeyondIsTheRightHalf) {
    struct Case {
        float x;
        bool left;
    };
    // On a width of 1080 the border is 540, and the border itself belongs to the right.
    for (const Case c : {Case{0, true}, Case{539.9f, true}, Case{540, false}, Case{1079, false}})
        EXPECT_EQ(ModeDance::IsLeftTouch(c.x, 1080), c.left) << c.x;
}

class ModesDanceTest : public ModesScene {
protected:
    void SetUp() override {
        ModesScene::SetUp();
        Frames(2);
        Dance()->SetModeActive(true);
        Frames(1);
    }
    AudioSource* DanceMusic() const { return Get<AudioSource>("Dance Music"); }
    AudioSource* RoomMusic() const { return Get<AudioSource>("SoundManager/Music"); }
    Color LeftColour() const { return Get<Light>("Dance Room/Left Light")->color; }
    Color RightColour() const { return Get<Light>("Dance Room/Right Light")->color; }
    // Fingers that come down together in one frame and lift in the next.
    void TouchDown(const std::vector<float>& xs) {
        // The position in the list serves as the finger's id, so each lift below is matched with
        // its own touch.
        for (std::size_t i = 0; i < xs.size(); ++i) Touch(TouchPhase::Began, Vector2(xs[i], 300), static_cast<int>(i));
        Frames();
        for (std::size_t i = 0; i < xs.size(); ++i) Touch(TouchPhase::Ended, Vector2(xs[i], 300), static_cast<int>(i));
        Frames();
    }
};

TEST_F(ModesDanceTest, OpeningSwapsTheRoomsAndInstallsTheDanceSet) {
    EXPECT_FALSE(Find("Room")->activeSelf());
    EXPECT_TRUE(Find("Dance Room")->activeSelf());
    EXPECT_EQ(CharacterAnimator()->controller->assetPath(), "anim/controllers/Dance");
    EXPECT_FLOAT_EQ(DanceMusic()->volume, 0.5f * SaveManager::musicVolume());
}

TEST_F(ModesDanceTest, StepsForwardWrapAndADirectChoiceLeavesTheStepPlace) {
    // Four names for three dances: the fourth step must come round to the first again.
    const std::vector<std::string> names = {"Hip Hop Dancing", "Robot Dance", "Disco Dance", "Hip Hop Dancing"};
    for (const std::string& expected : names) {
        Dance()->PlayMove(1);
        Frames();
        EXPECT_EQ(State(), expected);
    }
    Dance()->PlayMove(-1);
    Frames();
    EXPECT_EQ(State(), "Disco Dance") << "back from the first";
    Dance()->BUTTON_PlayDanceByIndex(1);
    Frames();
    EXPECT_EQ(State(), "Robot Dance");
    // The direct choice played dance 1 but left the step place at 2, so the next step wraps to 0
    // instead of going on to 2.
    EXPECT_EQ(Dance()->currentMoveIndex, 2);
    Dance()->PlayMove(1);
    Frames();
    EXPECT_EQ(State(), "Hip Hop Dancing");
}

TEST_F(ModesDanceTest, AChoiceOutsideTheListChangesNothing) {
    // One below the first and one past the last of the three valid indices, 0 to 2.
    for (int index : {-1, 3}) {
        Dance()->BUTTON_PlayDanceByIndex(index);
        Frames();
        EXPECT_FALSE(Dance()->isDancing) << index;
        EXPECT_FALSE(DanceMusic()->isPlaying()) << index;
    }
}

TEST_F(ModesDanceTest, ADanceHasItsMusicWhileTheRoomsWaits) {
    SaveManager::musicVolume(0.5f);
    ASSERT_TRUE(RoomMusic()->isPlaying());
    Dance()->BUTTON_PlayDanceByIndex(1);
    EXPECT_FALSE(RoomMusic()->isPlaying());
    EXPECT_TRUE(DanceMusic()->isPlaying());
    EXPECT_EQ(DanceMusic()->clip->name(), "Dance2");
    // Three factors multiply: 0.6 for this dance, 0.5 for the dance source and 0.5 for the
    // player's setting, which gives 0.15. With the setting at 1 it becomes 0.3.
    EXPECT_FLOAT_EQ(DanceMusic()->volume, 0.6f * 0.5f * 0.5f) << "its own volume under the music setting";
    SaveManager::musicVolume(1);
    // Carries the changed setting over to the dance that is already playing, without starting it
    // again.
    Dance()->UpdateMusicVolume();
    EXPECT_FLOAT_EQ(DanceMusic()->volume, 0.6f * 0.5f);
}

TEST_F(ModesDanceTest, ClosingEndsTheDanceAndResumesTheRoomsMusic) {
    // Switched on by hand, so that finding it off afterwards is the work of closing the mode.
    Find("Dance Switch")->SetActive(true);
    Dance()->PlayMove(1);
    Frames();
    Dance()->SetModeActive(false);
    Frames();
    EXPECT_TRUE(Find("Room")->activeSelf());
    EXPECT_FALSE(Find("Dance Room")->activeSelf());
    EXPECT_FALSE(Find("Dance Switch")->activeSelf());
    EXPECT_FALSE(DanceMusic()->isPlaying());
    EXPECT_TRUE(RoomMusic()->isPlaying());
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(Dance()->isDancing) << "the lights stay live";
}

TEST_F(ModesDanceTest, TouchesRecolourTheLightOfTheirHalfOnceTheCharacterDanced) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    // One touch on each half before any dance: the colours checked next are the ones the lights
    // began with.
    TouchDown({100, 900});
    EXPECT_EQ(LeftColour(), red) << "no dance yet";
    EXPECT_EQ(RightColour(), green);
    Dance()->PlayMove(1);
    TouchDown({100});
    EXPECT_EQ(LeftColour(), green) << "first left touch: colour 1";
    TouchDown({kScreenWidth / 2});
    EXPECT_EQ(RightColour(), blue) << "exactly half the width is the right half";
    EXPECT_EQ(LeftColour(), green);
    TouchDown({10, 20});
    EXPECT_EQ(Dance()->currentLeftColorIndex, 3) << "two left touches in one frame";
    // The index counts on without wrapping, 1 and then 3, and only the choice of colour wraps: 3
    // over the three colours red, green and blue is red again.
    EXPECT_EQ(LeftColour(), red);
}

}  // namespace
}  // namespace roomie::testing
