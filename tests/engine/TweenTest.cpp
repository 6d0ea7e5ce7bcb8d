/*
 * Checks tweens by stepping a headless world frame by frame and comparing the animated values with
 * figures worked out by hand. Durations are picked as whole numbers of 1/60 s frames, so 0.1 s is
 * 6 steps and halfway is 3. A tween made between steps advances in the next step, while one made
 * during a frame's Update or in a completion first advances in the frame after. Within a frame,
 * tweens write after Update and before LateUpdate, and a completion runs once the final value is
 * in place. The remaining cases cover how tweens end: by finishing, by being killed, or with the
 * object they depend on.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "WorldFixture.h"
#include "engine/flow/Tween.h"

namespace roomie {
namespace {

using testing::kFrame;

constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

// Runs a function in its Update and records what LateUpdate sees.
class Driver : public Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        // Emptying the member before the call makes the function run once, in the next Update
        // only. The callable lives on in the temporary until it returns, so it could set onUpdate
        // again from inside.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        // Stays set, so it runs on every frame, unlike onUpdate.
        if (onLateUpdate) onLateUpdate();
    }
};

// Holds a colour, as an image or a light would.
class Tinted : public Behaviour {
public:
    Color color{1, 1, 1, 1};
};

class TweenTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        obj = SceneObject::Create("obj");
    }
    SceneObject* obj = nullptr;
};

// Needs no world, since the curves are pure functions of progress. Back and elastic curves leave
// the 0 to 1 range on the way, for example 1.0876975 at half for OutBack, so nothing may clamp
// their result. The two back curves mirror each other: InBack at half is 1 - 1.0876975.
TEST(TweenEaseTest, CurvesMeetTheirStandardValues) {
    struct Row {
        Ease ease;
        float atHalf;
    };
    const Row rows[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::OutBack, 1.0876975f},  {Ease::InBack, -0.0876975f},
        {Ease::OutElastic, 1.015625f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(EnumNames<Ease>::Get()[static_cast<int>(r.ease)]);
        EXPECT_NEAR(TweenEase::Evaluate(r.ease, 0), 0, 1e-6f);
        EXPECT_NEAR(TweenEase::Evaluate(r.ease, 1), 1, 1e-6f);
        EXPECT_NEAR(TweenEase::Evaluate(r.ease, 0.5f), r.atHalf, 1e-5f);
    }
    EXPECT_EQ(TweenEase::kDefault, Ease::OutQuad);
}

TEST_F(TweenTest, EndsOnItsFrameWithTheExactValueAndCompletionInThatFrame) {
    obj->transform().position({1, 0, 0});
    long long completedOn = -1;
    Vector3 seenInCompletion{};
    Tween::Move(obj->transform(), {4, 2, 0}, 0.1f).OnComplete([&] {
        completedOn = world->time().frameCount;
        seenInCompletion = obj->transform().position();
    });
    Step(3);  // half way: out-quad has covered 3/4
    ExpectNear(obj->transform().position(), {1 + 3 * 0.75f, 2 * 0.75f, 0});
    Step(2);
    EXPECT_EQ(completedOn, -1);
    Step(1);  // 6 frames of 1/60 s
    EXPECT_EQ(completedOn, 6);
    // Exact equality is intended: the last frame must write the target itself, with no rounding
    // left over from interpolation.
    EXPECT_EQ(seenInCompletion, Vector3(4, 2, 0));
    EXPECT_EQ(obj->transform().position(), Vector3(4, 2, 0));
    Step(5);
    EXPECT_EQ(completedOn, 6);  // once
}

TEST_F(TweenTest, MadeInUpdateCountsFromThatLineAndCompletesBeforeLateUpdate) {
    auto* d = obj->AddComponent<Driver>();
    TweenHandle h;
    d->onUpdate = [&] { h = Tween::MoveLocalX(obj->transform(), 1, 0.1f).SetEase(Ease::Linear); };
    std::vector<float> lateX;
    d->onLateUpdate = [&] { lateX.push_back(obj->transform().localPosition().x); };
    Step(1);  // made here: no time has passed for it yet
    EXPECT_FLOAT_EQ(lateX.back(), 0);
    // Three counted frames give 0.5 here only if the tween has already moved by the time
    // LateUpdate runs. The making frame counted for nothing, so the end comes on the seventh step
    // instead of the sixth.
    Step(3);
    EXPECT_NEAR(lateX.back(), 0.5f, kEps);
    Step(3);
    EXPECT_FLOAT_EQ(lateX.back(), 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesAndDelayWaitsBeforeReadingTheStart) {
    Transform& t = obj->transform();
    Tween::MoveX(t, 10, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f);
    Step(2);
    EXPECT_EQ(t.position().x, 0);
    t.position({2, 5, 0});  // moved during the delay: the tween starts from here
    // The first of these four frames uses up the last of the 3-frame delay. The other three are
    // half of the duration, so x goes from 2 to 2 + 8 * 0.5 = 6.
    Step(4);
    EXPECT_NEAR(t.position().x, 2 + 8 * 0.5f, kEps);
    EXPECT_EQ(t.position().y, 5);  // one axis only
    world->time().timeScale = 0;
    Step(30);
    EXPECT_NEAR(t.position().x, 6, kEps);
    world->time().timeScale = 1;
    Step(3);
    EXPECT_EQ(t.position().x, 10);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    SceneObject* child = SceneObject::Create("child", obj);
    int completions = 0;
    auto move = Tween::Move(child->transform(), {5, 0, 0}, 0.1f).OnComplete([&] { ++completions; });
    auto* tint = obj->AddComponent<Tinted>();
    auto fade = Tween::Color(tint, tint->color, {0, 0, 0, 0}, 0.1f).OnComplete([&] { ++completions; });
    Step(2);
    World::Destroy(obj);  // takes the child and the behaviour along at the end of the frame
    Step(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Runs well past the 6 frames both tweens would have needed, so a late completion would be
    // counted.
    Step(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world->GetSystem<TweenSystem>()->ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsLinkAndBehaviourOwner) {
    auto* owner = obj->AddComponent<Tinted>();
    auto* linked = obj->AddComponent<Driver>();
    float value = 0;
    auto byOwner = Tween::Float(owner, value, 1, 0.1f);
    auto byLink = Tween::Scale(obj->transform(), 2, 0.1f).SetLink(linked);
    Step(1);
    // The handles are checked with no step in between, so a tween must count as dead as soon as
    // its owner or link is destroyed. The scaled transform itself is still alive; only the linked
    // behaviour is gone.
    World::DestroyImmediate(owner);
    World::DestroyImmediate(linked);
    EXPECT_FALSE(byOwner.IsActive());
    EXPECT_FALSE(byLink.IsActive());
    const Vector3 scale = obj->transform().localScale();
    Step(10);
    EXPECT_EQ(obj->transform().localScale(), scale);
}

TEST_F(TweenTest, NewerTweenOnTheSameValueWritesLaterWithoutStoppingTheOlder) {
    Transform& t = obj->transform();
    int firstDone = 0;
    auto first = Tween::MoveLocal(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++firstDone; });
    Step(3);
    auto second = Tween::MoveLocal(t, {-1, 0, 0}, 0.2f).SetEase(Ease::Linear);
    // In this frame the older tween writes 4/6, then the newer one overwrites it with 0.5 - 1.5 /
    // 12 = 0.375. Tweens on one value therefore have to run in the order they were made.
    Step(1);
    EXPECT_TRUE(first.IsActive());
    // The second started from 0.5 and wrote last.
    EXPECT_NEAR(t.localPosition().x, 0.5f + (-1.5f) * (kFrame / 0.2f), kEps);
    Step(2);
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(second.IsActive());
    Step(12);
    EXPECT_EQ(t.localPosition().x, -1);
}

TEST_F(TweenTest, KillStopsWithoutCompletionOrJumpsToTheEnd) {
    int done = 0;
    Transform& t = obj->transform();
    auto a = Tween::MoveY(t, 3, 0.1f).OnComplete([&] { ++done; });
    Step(2);
    a.Kill();
    const float y = t.position().y;
    Step(10);
    EXPECT_EQ(t.position().y, y);
    EXPECT_EQ(done, 0);

    auto b = Tween::Scale(t, Vector3(2, 3, 4), 1).OnComplete([&] { ++done; });
    // Kill(true) writes the end value and runs the completion inside the call, so no step is
    // needed.
    b.Kill(true);
    EXPECT_EQ(t.localScale(), Vector3(2, 3, 4));
    EXPECT_EQ(done, 1);

    Tween::MoveZ(t, 1, 1);
    Tween::RotateLocal(t, math::Euler({0, 90, 0}), 1);
    // Kills by target and returns how many it stopped. The two tweens just made count; a and b
    // have already ended and do not.
    EXPECT_EQ(Tween::Kill(t), 2);
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, RotatesTheShortWayAndOvershootsAlongTheArc) {
    Transform& t = obj->transform();
    Tween::Rotate(t, math::Euler({0, 270, 0}), 0.1f).SetEase(Ease::Linear);  // 270 = -90: the short way is back
    Step(3);
    // DeltaAngle gives a signed difference, so a yaw of 315 reads as -45 and the direction of the
    // turn shows.
    EXPECT_NEAR(math::DeltaAngle(0, t.eulerAngles().y), -45, 0.01f);
    Step(3);
    EXPECT_NEAR(math::DeltaAngle(0, t.eulerAngles().y), -90, 0.01f);

    Tween::RotateLocal(t, math::Euler({0, 0, 0}), 0.1f).SetEase(Ease::OutBack);
    float furthest = -90;
    for (int i = 0; i < 6; ++i) {
        Step(1);
        // OutBack reaches about 1.09 at the fourth of six frames, which carries the 90 degree turn
        // roughly 8 degrees beyond 0. Clamping progress at 1 would keep furthest from passing 0.
        furthest = std::max(furthest, math::DeltaAngle(0, t.localEulerAngles().y));
    }
    EXPECT_GT(furthest, 1);  // swung past 0 on the way
    EXPECT_NEAR(math::DeltaAngle(0, t.localEulerAngles().y), 0, 0.01f);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    Transform& t = obj->transform();
    int back = 0;
    Tween::Move(t, {0, 0, 1}, 0.1f).OnComplete([&] {
        Tween::Move(t, {0, 0, 0}, 0.15f).OnComplete([&] { ++back; });
    });
    Step(6);
    // The return tween already exists by now, but it must not move in the frame that made it, or
    // this position would be off. Its 0.15 s then take exactly the next 9 frames.
    EXPECT_EQ(t.position(), Vector3(0, 0, 1));
    Step(9);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, ValueAndFadeTweensHandTheirValuesOn) {
    auto* tint = obj->AddComponent<Tinted>();
    Vector2 seen{};
    Tween::Value<Vector2>(tint, {0, 0}, {2, 4}, 0.1f, [&](Vector2 v) { seen = v; }).SetEase(Ease::Linear);
    Tween::Fade(tint, tint->color, 0, 0.1f).SetEase(Ease::Linear);
    Step(3);
    EXPECT_NEAR(seen.x, 1, kEps);
    EXPECT_NEAR(seen.y, 2, kEps);
    EXPECT_NEAR(tint->color.a, 0.5f, kEps);
    // Fade changes alpha alone, so the other channels keep their values.
    EXPECT_EQ(tint->color.r, 1);
    Step(3);
    EXPECT_EQ(seen, Vector2(2, 4));
    EXPECT_EQ(tint->color, Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace roomie
