/*
 * Checks animation curves on their own and then clips read from JSON. The curve tests evaluate
 * hand-made keys and look at slopes, overshoot, ends and the direction of rotations. The clip
 * tests write files through the fixture, load them and check tracks, time wrapping and sampling
 * into a pose. A table of broken files pins the error text, which must name both the asset and the
 * faulty item.
 */
#include <string>

#include "AnimFixture.h"

namespace roomie {
namespace {

using Key = AnimationCurve::Key;

Vector4 V(float x) { return {x, 0, 0, 0}; }

TEST(AnimationCurveTest, PassesThroughKeysSmoothlyWithoutSwingingPastTurns) {
    const AnimationCurve line({{0, V(0)}, {1, V(1)}, {2, V(2)}, {3, V(3)}});
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f).x, 1.5f);  // inner keys take the slope of their neighbours
    EXPECT_FLOAT_EQ(line.Evaluate(2).x, 2);
    EXPECT_LT(line.Evaluate(0.1f).x, 0.1f);  // flat at the first key: eases out of it
    // Outside its keys the curve holds the first or last value instead of running on along the
    // slope.
    EXPECT_FLOAT_EQ(line.Evaluate(-1).x, 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9).x, 3);

    // The middle key is a turning point. Sampling every 0.01 s would reveal a curve that swings
    // above the key's own value of 1.
    const AnimationCurve bump({{0, V(0)}, {1, V(1)}, {2, V(0)}});
    float highest = 0;
    for (float t = 0; t <= 2; t += 0.01f) highest = std::max(highest, bump.Evaluate(t).x);
    EXPECT_FLOAT_EQ(highest, 1);

    // Uneven key spacing: the slope is per second, so the curve has no kink at the key.
    const AnimationCurve uneven({{0, V(0)}, {0.2f, V(1)}, {2, V(3)}});
    // Slopes just before and after the key are measured over a tiny step. The tolerance leaves
    // room for float rounding and for the curve's bend within that step.
    const float h = 1e-4f;
    const float left = (uneven.Evaluate(0.2f).x - uneven.Evaluate(0.2f - h).x) / h;
    const float right = (uneven.Evaluate(0.2f + h).x - uneven.Evaluate(0.2f).x) / h;
    EXPECT_NEAR(left, right, 0.05f);
}

TEST(AnimationCurveTest, RotationsTurnTheShortWay) {
    // Rotation keys carry the quaternion in the four components, in the order x, y, z, w.
    const auto key = [](float t, Quaternion q) { return Key{t, {q.x, q.y, q.z, q.w}}; };
    const Quaternion quarter = math::Euler({0, 90, 0});
    const AnimationCurve turn({key(0, math::Identity()), key(1, quarter)}, true);
    EXPECT_NEAR(math::EulerAngles(turn.EvaluateRotation(0.5f)).y, 45, 1e-3f);
    // The same end written as its negative (the other half of the sphere) is not a turn the long way.
    const AnimationCurve flipped({key(0, math::Identity()), key(1, -quarter)}, true);
    EXPECT_NEAR(math::EulerAngles(flipped.EvaluateRotation(0.5f)).y, 45, 1e-3f);
}

class AnimationClipTest : public testing::AnimTest {};

TEST_F(AnimationClipTest, ReadsTracksAndWrapsTime) {
    // The second track mixes a rotation key of three numbers, Euler angles, with one of four, a
    // quaternion; both forms are accepted in one channel.
    Write("clips/wave.json", R"({"length": 2, "loop": true, "tracks": [
        {"path": "", "scale": [[0, [1, 1, 1]], [2, [2, 2, 2]]]},
        {"path": "Body/ArmL", "position": [[0, [0, 1, 0]]], "rotation": [[0, [0, 0, 0]], [1, [0, 0, 0, 1]]]}]})");
    std::string error;
    auto clip = Assets::Load<AnimationClip>("clips/wave", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->length(), 2);
    EXPECT_TRUE(clip->loop());
    ASSERT_EQ(clip->tracks().size(), 2u);
    EXPECT_EQ(clip->tracks()[0].channels(), AnimationClip::kScale);
    EXPECT_EQ(clip->tracks()[1].channels(), AnimationClip::kPosition | AnimationClip::kRotation);
    // With a length of 2, looping takes 5 to 5 - 2 * 2 = 1 and -0.5 to 1.5, while without looping
    // 5 stops at the end, 2.
    EXPECT_FLOAT_EQ(clip->WrapTime(5, true), 1);
    EXPECT_FLOAT_EQ(clip->WrapTime(5, false), 2);
    EXPECT_FLOAT_EQ(clip->WrapTime(-0.5, true), 1.5f);

    Pose pose(2);
    // The list maps tracks to pose entries: track 0 goes to entry 1, and -1 skips track 1. Half
    // way from scale 1 to 2 gives 1.5, and entry 0 stays as it was.
    clip->Sample(1, {1, -1}, pose);  // the second track's part is missing
    EXPECT_FLOAT_EQ(pose[1].scale.x, 1.5f);
    EXPECT_EQ(pose[0].position, Vector3(0, 0, 0));
}

TEST_F(AnimationClipTest, BrokenClipsNameTheItem) {
    struct Row {
        std::string json;
        const char* error;
    };
    // Items are counted from 1 in the messages, so the key at 1.5 s, second in its list, is called
    // position key 2. The last row checks that very deep nesting ends in an error too.
    const Row rows[] = {
        {R"({"length": 0, "tracks": []})", "\"length\" must be a number of seconds above 0"},
        {R"({"length": 1, "tracks": [], "lop": true})", "unknown key \"lop\""},
        {R"({"length": 1, "tracks": [{"path": "Body", "positon": [[0, [0, 0, 0]]]}]})",
         "track \"Body\": unknown key \"positon\""},
        {R"({"length": 1, "tracks": [{"path": "Body", "position": [[0, [0, 0, 0]], [1.5, [1, 0, 0]]]}]})",
         "track \"Body\": position key 2: time 1.5 is outside the clip"},
        {R"({"length": 1, "tracks": [{"path": "Body", "scale": [[0.5, [1, 1, 1]], [0.2, [1, 1, 1]]]}]})",
         "track \"Body\": scale key 2: times must rise"},
        {R"({"length": 1, "tracks": [{"path": "Arm", "rotation": [[0, [0, 0]]]}]})",
         "track \"Arm\": rotation key 1: a rotation is 3 Euler angles"},
        {R"({"length": 1, "tracks": [{"path": "Arm", "position": [[0, [0, 0, 0, 1]]]}]})",
         "track \"Arm\": position key 1: a value is 3 numbers"},
        {R"({"length": 1, "tracks": [{"position": [[0, [0, 0, 0]]]}]})", "track 1: needs a \"path\""},
        {R"({"length": 1, "tracks": [{"path": "Arm"}]})", "track \"Arm\": animates nothing"},
        {R"({"length": 1, "tracks": [{"path": "A", "scale": [[0, [1, 1, 1]]]}, {"path": "A", "scale": [[0, [1, 1, 1]]]}]})",
         "track \"A\" appears twice"},
        {R"({"length": 1, "tracks": [)", "invalid JSON"},
        {std::string(60000, '['), "nested deeper than"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        // A path of its own for each row lets the check below prove that the error names the right
        // asset.
        const std::string path = "clips/broken" + std::to_string(n++);
        Write(path + ".json", r.json);
        std::string error;
        EXPECT_FALSE(Assets::Load<AnimationClip>(path, error));
        EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(r.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace roomie
