// The face: blinking through the eye material's texture offset, and the talking mouth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CharacterTestScene.h"
#include "engine/anim/LegacyAnimation.h"
#include "game/character/CharacterFace.h"

namespace roomie {
namespace {

using testing::CharacterScene;
using testing::kFrame;

class CharacterFaceTest : public CharacterScene {
protected:
    CharacterFace& face() const { return *CharacterFace::Instance; }
    bool closed() const { return face().EyesOffset() == CharacterFace::kEyesClosed; }
    LegacyAnimation& mouth() const { return *face().mouthAnimation; }
    float mouthHeight() const { return mouth().transform().localScale().y; }
};

TEST_F(CharacterFaceTest, EyesCloseForAFifthOfASecondAtWholeThreeToNineSecondGaps) {
    Frames();
    ASSERT_TRUE(CharacterFace::Instance);
    EXPECT_TRUE(closed()) << "the first blink starts on the first frame";
    std::vector<double> starts{Now()};
    std::vector<double> lengths;
    bool was = true;
    double closedAt = Now();
    while (Now() < 60) {
        Frames();
        const bool now = closed();
        if (now && !was) starts.push_back(closedAt = Now());
        if (!now && was) {
            lengths.push_back(Now() - closedAt);
            EXPECT_EQ(face().EyesOffset(), CharacterFace::kEyesOpen);
        }
        was = now;
    }
    ASSERT_GE(starts.size(), 6u);
    for (double l : lengths) EXPECT_NEAR(l, 0.2, 1.5 * kFrame);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        const long whole = std::lround(gap);
        EXPECT_GE(whole, 3) << gap;
        EXPECT_LE(whole, 9) << gap;
        EXPECT_LE(std::abs(gap - whole), 2.5 * kFrame) << gap;
    }
}

TEST_F(CharacterFaceTest, TheBlinkTouchesOnlyThisFacesCopyOfTheEyeMaterial) {
    Frames();
    auto* eyes = face().eyesMesh.get();
    ASSERT_GE(eyes->materials.size(), 2u);
    EXPECT_TRUE(eyes->materials[1]->assetPath().empty()) << "still the shared asset";
    EXPECT_EQ(eyes->materials[1]->mainTextureScale, Vector2(1, 0.25f));
}

TEST_F(CharacterFaceTest, TalkMovesTheMouthForItsTimeThenCloses) {
    Frames();
    const float rest = mouthHeight();
    face().Talk(2);
    EXPECT_EQ(mouth().clip, face().talkingClip);
    float widest = rest;
    while (Now() < 2 - 2 * kFrame) {
        Frames();
        widest = std::max(widest, mouthHeight());
    }
    EXPECT_EQ(mouth().clip, face().talkingClip);
    EXPECT_GT(widest, rest * 2) << "the mouth opens while talking";
    Seconds(0.1);
    EXPECT_EQ(mouth().clip, face().shutUpClip);
    Frames(2);
    EXPECT_NEAR(mouthHeight(), rest, 1e-5);
}

TEST_F(CharacterFaceTest, SayClipPlaysTheVoiceAndTalksAsLongAsItLasts) {
    Frames();
    Sounds();
    auto clip = AudioClip::Create("Hello", 44100 * 3 / 2, 1, 44100);  // 1.5 s
    face().SayClip(clip);
    Frames();
    EXPECT_EQ(Played("Hello"), 1);
    Seconds(1.4);
    EXPECT_EQ(mouth().clip, face().talkingClip);
    Seconds(0.2);
    EXPECT_EQ(mouth().clip, face().shutUpClip);
}

}  // namespace
}  // namespace roomie
