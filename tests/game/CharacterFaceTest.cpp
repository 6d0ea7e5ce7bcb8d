// The face: blinking through the eye material's texture offset, the talking mouth, the emotions
// shown by the eye and mouth atlases, and eyes and mouth that lie on the head's sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CharacterTestScene.h"
#include "engine/anim/LegacyAnimation.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/character/FaceExpression.h"
#include "game/character/FacePatch.h"

namespace roomie {
namespace {

using testing::CharacterScene;
using testing::kFrame;

// Watches the face from outside while the scene runs: the eye texture offset for blinks and
// emotions, the mouth's clip and height for talking, and the patch meshes for their fit on the
// head. The two texture axes have separate owners: an emotion picks the column through x, and the
// blink picks the row through y, so neither may disturb the other. Talking swaps between two clips
// on the mouth's animation, which stretches the mouth and so makes its patch rebuild. Times are
// compared within a frame or two, because changes show only at frame boundaries.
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
    // The loop starts in the middle of the first blink, already listed above, so its opening is
    // measured but its start is not counted twice.
    bool was = true;
    double closedAt = Now();
    while (Now() < 60) {
        Frames();
        const bool now = closed();
        // Stores the start twice, in the list for the gaps and in closedAt for the length of this
        // blink.
        if (now && !was) starts.push_back(closedAt = Now());
        if (!now && was) {
            lengths.push_back(Now() - closedAt);
            EXPECT_EQ(face().EyesOffset(), CharacterFace::kEyesOpen);
        }
        was = now;
    }
    // Gaps of 9 s at most would give seven starts within 60 s (0, 9, 18 up to 54), so six leaves
    // some room.
    ASSERT_GE(starts.size(), 6u);
    for (double l : lengths) EXPECT_NEAR(l, 0.2, 1.5 * kFrame);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // Measured from start to start, so the 0.2 s with closed eyes is part of the gap.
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
    // An empty asset path marks a material made at run time, not the one loaded from disk that
    // others may use as well.
    EXPECT_TRUE(eyes->materials[1]->assetPath().empty()) << "still the shared asset";
    // One cell of an atlas eight columns wide and two rows high: 1/8 = 0.125 and 1/2 = 0.5.
    EXPECT_EQ(eyes->materials[1]->mainTextureScale, Vector2(0.125f, 0.5f));
}

TEST_F(CharacterFaceTest, TalkMovesTheMouthForItsTimeThenCloses) {
    Frames();
    const float rest = mouthHeight();
    face().Talk(2);
    EXPECT_EQ(mouth().clip, face().talkingClip);
    float widest = rest;
    while (Now() < 2 - 2 * kFrame) {
        Frames();
        // The mouth opens and shuts while talking, so a single sample might catch it closed; the
        // largest height is kept.
        widest = std::max(widest, mouthHeight());
    }
    EXPECT_EQ(mouth().clip, face().talkingClip);
    EXPECT_GT(widest, rest * 2) << "the mouth opens while talking";
    Seconds(0.1);
    EXPECT_EQ(mouth().clip, face().shutUpClip);
    // The clip changes first, and the mouth needs frames to take up the closed pose.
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
    // Still inside the 1.5 s of the clip; the 0.2 s below carries the time past its end.
    Seconds(1.4);
    EXPECT_EQ(mouth().clip, face().talkingClip);
    Seconds(0.2);
    EXPECT_EQ(mouth().clip, face().shutUpClip);
}

TEST_F(CharacterFaceTest, EachEmotionShowsItsEyesAndMouthAndTheBlinkGoesOn) {
    Frames();
    auto* expression = Find("Character")->GetComponent<FaceExpression>();
    ASSERT_TRUE(expression);
    Material* eyes = face().eyesMesh->materials[CharacterFace::kEyeMaterial].get();
    Material* mouthLook = expression->mouthMesh->materials[0].get();
    // The column within the eight-wide atlas: Happy gives 1/8 = 0.125 and Dizzy 6/8 = 0.75. States
    // without a look of their own fall back to column 0.
    const std::pair<const char*, int> cases[] = {{"Happy", 1}, {"Sad", 2}, {"Angry", 3}, {"Surprised", 4},
                                                 {"Laugh", 5}, {"Dizzy", 6}, {"Idle", 0}, {"Wave", 0}};
    for (const auto& [state, column] : cases) {
        CharacterAnimation::Instance()->Play(state);
        Frames();
        EXPECT_FLOAT_EQ(eyes->mainTextureOffset.x, column / 8.0f) << state;
        EXPECT_FLOAT_EQ(mouthLook->mainTextureOffset.x, column / 8.0f) << state;
    }
    CharacterAnimation::Instance()->animator->Play("Surprised");
    Seconds(10);  // a blink or two on the way: up and down only
    // Played again because an emotion runs once and is long over after ten seconds. Its column 4
    // gives 4/8 = 0.5.
    CharacterAnimation::Instance()->animator->Play("Surprised", 0);
    Frames();
    EXPECT_FLOAT_EQ(eyes->mainTextureOffset.x, 0.5f);
    const float v = eyes->mainTextureOffset.y;
    EXPECT_TRUE(v == CharacterFace::kEyesOpen.y || v == CharacterFace::kEyesClosed.y) << v;
    EXPECT_TRUE(mouthLook->assetPath().empty()) << "the mouth moves its own copy of the material";
}

TEST_F(CharacterFaceTest, EyesAndMouthLieOnTheHeadWhileTalkingSpinningAndFlipping) {
    Frames();
    const Transform& head = Find("Character/Body/Torso/Head/HeadMesh")->transform();
    // A fatal assertion in here leaves only the lambda, so the test goes on with the next check.
    auto check = [&](const char* when) {
        // Read anew on each call, as the head moves between checks.
        const Vector3 centre = head.position();
        // Takes the head mesh as a sphere of diameter 1 before scaling, with the same scale on all
        // axes.
        const float radius = 0.5f * head.lossyScale().x;
        for (const char* part : {"Character/Body/Torso/Head/Eyes", "Character/Body/Torso/Head/Mouth"}) {
            const FacePatch* patch = Find(part)->GetComponent<FacePatch>();
            ASSERT_TRUE(patch && patch->mesh() && !patch->mesh()->vertices.empty()) << part;
            const Matrix4 toWorld = patch->transform().localToWorldMatrix();
            for (const MeshVertex& v : patch->mesh()->vertices) {
                // The 1 as fourth component makes the matrix apply its translation too. Each
                // vertex must lie above the skin by less than 1.5 percent of the radius: for a
                // radius of 0.2 that is a layer of 0.003.
                const float d = glm::length(Vector3(toWorld * Vector4(v.position, 1)) - centre);
                EXPECT_GT(d, radius) << part << " " << when << ": under the skin";
                EXPECT_LT(d, radius * 1.015f) << part << " " << when << ": off the head";
            }
        }
    };
    check("at rest");
    face().Talk(1);
    Seconds(0.25);
    check("talking");
    for (const char* state : {"Spin In Place", "Front Flip"}) {
        CharacterAnimation::Instance()->animator->Play(state, 0);
        Seconds(0.4);
        check(state);
    }
}

TEST_F(CharacterFaceTest, ThePatchesAreBuiltAgainOnlyWhenTheyMoveOnTheHead) {
    Seconds(1);  // the start-up expression has settled
    const Mesh& eyes = *Find("Character/Body/Torso/Head/Eyes")->GetComponent<FacePatch>()->mesh();
    const Mesh& mouthPatch = *Find("Character/Body/Torso/Head/Mouth")->GetComponent<FacePatch>()->mesh();
    // Only a change in these counts matters, not their size, since start-up has already built the
    // patches.
    const unsigned eyesBuilt = eyes.revision(), mouthBuilt = mouthPatch.revision();
    CharacterAnimation::Instance()->animator->Play("Spin In Place", 0);  // the whole head turns and moves
    Seconds(0.4);
    // The patches turn along with the head, so their place on it stays the same and the old mesh
    // still fits.
    EXPECT_EQ(eyes.revision(), eyesBuilt);
    EXPECT_EQ(mouthPatch.revision(), mouthBuilt);
    face().Talk(1);  // the mouth stretches on the head
    Seconds(0.25);
    EXPECT_EQ(eyes.revision(), eyesBuilt);
    EXPECT_GT(mouthPatch.revision(), mouthBuilt);
}

}  // namespace
}  // namespace roomie
