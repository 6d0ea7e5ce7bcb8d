// The props: scalable objects grow and shrink within their limits while dragged, movable props
// sound on hard impacts at most once per 0.1 s, a bomb blasts what is near it, and a dragged ball
// follows the finger and flies on when let go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CharacterTestScene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/props/Bomb.h"
#include "game/props/CharacterScale.h"
#include "game/props/DragRigidbody.h"
#include "game/props/ImpactDust.h"
#include "game/props/Movable.h"
#include "game/props/Scalable.h"

namespace roomie {
namespace {

using testing::CharacterScene;
using testing::kFrame;

constexpr float kPhysicsStep = 0.02f;  // seconds

// Runs each test in the furnished room. The sound helpers drain the engine's sound log, so a count
// covers only what started since the previous count or drain.
class CharacterPropsTest : public CharacterScene {
protected:
    // The base call must come first, because it builds the engine that Seconds() steps. The final
    // drain discards the sounds of the props settling, which would otherwise count towards a
    // test's first impact.
    void SetUp() override {
        CharacterScene::SetUp();
        Seconds(1);  // the props settle on the floor
        Sounds();
    }
    // Projects through the main camera, which must exist, and drops the depth. The result can go
    // straight into Pointer().
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Only queues the event. Nothing reacts until the engine steps, so callers follow it with
    // Frames().
    void Pointer(InputEvent::Kind kind, Vector2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        engine->input().Queue(e);
    }
    // Each match adds 1, as the bool converts to int. A second call without a step in between
    // gives 0, because the first has emptied the log.
    int ImpactSounds() const {
        int n = 0;
        for (const Json& s : Sounds()) n += s["clip"].get<std::string>().starts_with("impact_");
        return n;
    }
    // Calls the collision hook directly instead of staging a real contact, so the impulse is exact
    // and the physics does not push the prop with it. The one frame stepped afterwards counts
    // towards any dead time being measured.
    void Hit(Movable& prop, Vector3 impulse) {
        Collision c;
        c.impulse = impulse;
        BehaviourHooks::CollisionEnter(prop, c);
        Frames();
    }
};

// Only -1 and 1 select a multiplier. Other factors, such as 2 or -2, give 0, which means off; they
// are not clamped to the nearest valid factor.
TEST_F(CharacterPropsTest, ScaleFactorFromTheControls) {
    CharacterScale* scale = CharacterScale::Instance.get();
    ASSERT_TRUE(scale);
    const std::pair<int, float> cases[] = {{-1, 0.99f}, {1, 1.01f}, {0, 0}, {2, 0}, {-2, 0}};
    for (const auto& [factor, mult] : cases) {
        scale->_SetScaleFactor_(factor);
        EXPECT_FLOAT_EQ(scale->scaleMult, mult) << factor;
    }
}

TEST_F(CharacterPropsTest, ScalingStepsStayStrictlyInsideTheLimits) {
    struct Case {
        float start, minScale, maxScale;
        int factor, steps;
        float expected;
    };
    // A step is refused when its result would touch or cross a limit. From 1.01^40 = 1.489 the
    // next step gives 1.504, past 1.5; from 0.99^68 = 0.505 it gives 0.4998, below 0.5. The step
    // counts of 60 and 100 go well beyond that, so the surplus steps must change nothing. With a
    // multiplier of 0 the candidate is 0, which is refused even when the minimum is 0.
    const Case cases[] = {
        {1.0f, 0.5f, 1.5f, 1, 60, std::pow(1.01f, 40)},    // the last step below 1.5, about 1.489
        {1.0f, 0.5f, 1.5f, -1, 100, std::pow(0.99f, 68)},  // the last step above 0.5
        {1.0f, 0.5f, 1.01f, 1, 5, 1.0f},                   // reaching the limit exactly is not inside
        {1.0f, 0.0f, 1.5f, 2, 5, 1.0f},                    // factor off: 0 is not above a 0 minimum
        {1.0f, 0.5f, 1.5f, 0, 5, 1.0f},
    };
    auto* plant = Get<Scalable>("Props/Cactus");
    ASSERT_TRUE(plant);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        plant->minScale = c.minScale;
        plant->maxScale = c.maxScale;
        // The axes start uneven to show that the limits are checked on x alone. In the first case
        // y starts at 2, already above the 1.5 maximum, yet growth must still run for 40 steps.
        plant->transform().localScale(Vector3(c.start, 2 * c.start, 0.5f * c.start));
        CharacterScale::Instance->_SetScaleFactor_(c.factor);
        for (int i = 0; i < c.steps; ++i) plant->ScaleStep();
        const Vector3 s = plant->transform().localScale();
        EXPECT_NEAR(s.x, c.expected, 1e-4);
        EXPECT_NEAR(s.y, 2 * s.x, 1e-4) << "all three axes scale together";
        EXPECT_NEAR(s.z, 0.5f * s.x, 1e-4);
    }
}

TEST_F(CharacterPropsTest, DraggingAScalableGrowsItOneStepPerFrameAndResetRestoresIt) {
    auto* duck = Get<Scalable>("Props/Duck");
    CharacterScale::Instance->_SetScaleFactor_(1);
    // The press aims 0.22 above the object's position while the release below uses the position
    // itself, so letting go need not happen at the point of the press.
    Pointer(InputEvent::Kind::PointerDown, OnScreen(duck->transform().position() + Vector3(0, 0.22f, 0)));
    Frames();
    ASSERT_FLOAT_EQ(duck->transform().localScale().x, 1) << "the press itself does not scale";
    // Ten frames give ten steps, 1.01^10 = 1.105, which shows that a finger held still keeps
    // scaling without any move events.
    Frames(10);
    EXPECT_NEAR(duck->transform().localScale().x, std::pow(1.01f, 10), 1e-4);
    Pointer(InputEvent::Kind::PointerUp, OnScreen(duck->transform().position()));
    Frames(5);
    EXPECT_NEAR(duck->transform().localScale().x, std::pow(1.01f, 10), 1e-4) << "no growth once let go";
    // The reset goes through the shared CharacterScale, not the duck, and still restores the
    // duck's own scale.
    CharacterScale::Instance->ResetScale();
    EXPECT_EQ(duck->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(CharacterPropsTest, ImpactsSoundPastTheThresholdOnSidewaysOrVerticalForceOnly) {
    auto* ball = Get<Movable>("Props/RedBall");
    // The cases below are worked out for a threshold of 20 N, which comes from the prefab. If the
    // prefab changes, this stops the test before the cases mislead.
    ASSERT_EQ(ball->minForce, 20);
    struct Case {
        Vector3 impulse;  // newton seconds in one step: force = impulse / 0.02 s
        int sounds;
    };
    const Case cases[] = {
        {{0.5f, 0, 0}, 1},     // 25 N sideways
        {{0, -0.41f, 0}, 1},   // 20.5 N down
        {{0, 0.4f, 0}, 0},     // exactly 20 N is not past it
        {{0.1f, 0.1f, 5}, 0},  // depth does not count
    };
    for (const Case& c : cases) {
        // The wait outlasts the 0.1 s dead time left by the previous case, and the drain removes
        // any sound made meanwhile, so the count belongs to this hit alone.
        Seconds(0.2);
        Sounds();
        Hit(*ball, c.impulse);
        EXPECT_EQ(ImpactSounds(), c.sounds) << c.impulse.x << " " << c.impulse.y << " " << c.impulse.z;
    }
}

// Hit() itself steps a frame, so the real gaps are longer than the waits. The second hit comes 4
// frames (0.067 s) after the first and is ignored. The third comes 8 frames (0.133 s) after the
// first but only 0.067 s after the second, so it sounds only if the ignored hit left the timer
// alone.
TEST_F(CharacterPropsTest, AtMostOneImpactSoundPerTenthOfASecond) {
    auto* ball = Get<Movable>("Props/RedBall");
    const Vector3 hard(1, 0, 0);
    Seconds(0.2);
    Hit(*ball, hard);
    EXPECT_EQ(ImpactSounds(), 1);
    Seconds(0.05);
    Hit(*ball, hard);
    EXPECT_EQ(ImpactSounds(), 0) << "0.05 s later";
    Seconds(0.05);
    Hit(*ball, hard);
    EXPECT_EQ(ImpactSounds(), 1) << "the ignored contact did not restart the dead time";
    // A soft contact after the dead time restarts it, so a hard one right after stays quiet.
    Seconds(0.2);
    // 0.01 / 0.02 s is 0.5 N, far too soft to sound, but it still starts the dead time. The hard
    // hit follows 5 frames (0.083 s) later, inside the 0.1 s.
    Hit(*ball, Vector3(0.01f, 0, 0));
    Seconds(0.06);
    Hit(*ball, hard);
    EXPECT_EQ(ImpactSounds(), 0);
}

TEST_F(CharacterPropsTest, ADroppedBallSoundsWhenItLands) {
    SceneObject* ball = Find("Props/RedBall");
    ball->transform().position(Vector3(1.05f, 1.5f, -0.9f));
    // Clears any leftover motion so the fall starts from rest.
    ball->GetComponent<RigidBody>()->velocity(Vector3(0, 0, 0));
    Seconds(0.3);
    EXPECT_EQ(ImpactSounds(), 0) << "still falling";
    Seconds(0.5);
    // At least one, not exactly one, because a bounce may sound again.
    EXPECT_GE(ImpactSounds(), 1);
}

TEST_F(CharacterPropsTest, TheBombBlastsTheBodiesAroundItWithFlashSmokeAndSparks) {
    SceneObject* far = SceneObject::Create("Far Ball");
    far->transform().position(Vector3(4, 0.3f, -1));
    far->AddComponent<SphereCollider>()->radius = 0.15f;
    // Without gravity the ball hangs still, so any speed it shows later could only come from the
    // blast.
    far->AddComponent<RigidBody>()->useGravity(false);
    Frames();
    auto* bomb = Get<Bomb>("Props/Bomb");
    // Taken before the hit, so the directions below are measured from where the blast happened
    // even if the bomb moves afterwards.
    const Vector3 centre = bomb->transform().position();
    Hit(*bomb, Vector3(0, 2, 0));  // 100 N, past its 60
    EXPECT_GE(Played("bomb"), 1);
    for (const char* part : {"Props/Bomb/Blast", "Props/Bomb/Blast/Smoke", "Props/Bomb/Blast/Sparks"})
        EXPECT_GT(Get<ParticleEmitter>(part)->particleCount(), 0) << part;
    Frames(2);
    for (const char* name : {"Props/RedBall", "Props/BlockGreen", "Props/CushionPink"}) {
        SceneObject* prop = Find(name);
        const Vector3 v = prop->GetComponent<RigidBody>()->velocity();
        const Vector3 away = prop->transform().position() - centre;
        // A positive dot product means the horizontal motion is within 90 degrees of straight away
        // from the bomb. Height is left out here because the lift is checked separately.
        EXPECT_GT(glm::dot(Vector3(v.x, 0, v.z), Vector3(away.x, 0, away.z)), 0) << name << " pushed away";
        EXPECT_GT(v.y, 0.5f) << name << " lifted";
    }
    EXPECT_LT(glm::length(far->GetComponent<RigidBody>()->velocity()), 1e-3) << "outside the radius";
    Seconds(1.5);
    EXPECT_EQ(Get<ParticleEmitter>("Props/Bomb/Blast/Smoke")->particleCount(), 0) << "the blast is over";
}

TEST_F(CharacterPropsTest, AfterItsBlastTheBombStaysQuietUntilItHasLainStill) {
    auto* bomb = Get<Bomb>("Props/Bomb");
    Hit(*bomb, Vector3(0, 2, 0));
    ASSERT_EQ(Played("bomb"), 1);
    EXPECT_FALSE(bomb->armed());
    // Longer than the 0.1 s dead time, so the silence that follows must come from the bomb being
    // disarmed. The next hit is 200 N, twice the one that set it off.
    Seconds(0.2);
    Hit(*bomb, Vector3(0, 4, 0));  // its own landing, as hard as you like
    EXPECT_EQ(Played("bomb"), 0);
    Seconds(4);  // down, still for a second
    EXPECT_TRUE(bomb->armed());
    Seconds(0.2);
    Hit(*bomb, Vector3(0, 2, 0));
    // The log was last drained before the long wait, so exactly 1 also proves that the bomb did
    // not go off by itself while settling.
    EXPECT_EQ(Played("bomb"), 1) << "a knock after it has come to rest sets it off again";
}

TEST_F(CharacterPropsTest, AHardImpactRaisesDustWhereItHitsASoftOneNone) {
    auto* prop = Get<ImpactDust>("Props/BlockGreen");
    auto* dust = Get<ParticleEmitter>("Props/BlockGreen/Dust");
    Collision soft, hard;
    soft.impulse = Vector3(0, 0.4f, 0);  // 20 N
    hard.impulse = Vector3(0, 2, 0);     // 100 N
    // Both collisions share one contact point, so only the force differs between them.
    hard.point = soft.point = Vector3(0.5f, 0.1f, -0.5f);
    BehaviourHooks::CollisionEnter(*prop, soft);
    Frames();
    EXPECT_EQ(dust->particleCount(), 0);
    Seconds(0.2);
    BehaviourHooks::CollisionEnter(*prop, hard);
    // Counted without stepping a frame: the dust must be emitted inside the collision hook, and
    // the first particle is checked before it can drift from the contact point.
    EXPECT_GT(dust->particleCount(), 0);
    EXPECT_LT(glm::length(dust->particles()[0].position - hard.point), 0.05f);
    Seconds(1);
    EXPECT_EQ(dust->particleCount(), 0) << "a short puff";
}

TEST_F(CharacterPropsTest, ABallThrownAtTheCharacterBouncesOff) {
    for (const float height : {0.5f, 1.3f}) {  // at the body, at the head
        SceneObject* ball = Find("Props/RedBall");
        ball->transform().position(Vector3(0, height, -1.2f));
        // At 5 units per second an unhindered ball would travel 2.5 units in 0.5 s and reach z =
        // 1.3, still short of the back wall. Staying below -0.25 therefore means that the
        // character stopped it.
        ball->GetComponent<RigidBody>()->velocity(Vector3(0, 0, 5));
        Seconds(0.5);
        EXPECT_LT(ball->transform().position().z, -0.25f) << height << ": went through the character";
        Seconds(1);
    }
}

TEST_F(CharacterPropsTest, ADraggedBallFollowsTheFingerAndFliesOnWhenLetGo) {
    auto* drag = Get<DragRigidbody>("Prop Dragger");
    SceneObject* ball = Find("Props/BeachBall");
    const Vector2 at = OnScreen(ball->transform().position());
    Pointer(InputEvent::Kind::PointerDown, at);
    Frames();
    ASSERT_EQ(drag->selected(), ball->GetComponent<RigidBody>());
    const Vector3 before = ball->transform().position();
    for (int i = 1; i <= 10; ++i) {
        // Offsets are taken from the press point, not the previous event, so the last move lands
        // at (300, 400). The release uses the same point and adds no movement of its own.
        Pointer(InputEvent::Kind::PointerMove, at + Vector2(30.0f * i, 40.0f * i));
        Frames();
    }
    const Vector3 moved = ball->transform().position() - before;
    EXPECT_GT(moved.x, 0.1f) << "right on screen";
    EXPECT_GT(moved.y, 0.1f) << "and up";
    Pointer(InputEvent::Kind::PointerUp, at + Vector2(300, 400));
    Frames();
    EXPECT_EQ(drag->selected(), nullptr);
    const Vector3 thrown = ball->GetComponent<RigidBody>()->velocity();
    EXPECT_GT(glm::length(thrown), 0.5f) << "keeps its last velocity";
}

TEST_F(CharacterPropsTest, DragSpeedIsLimitedAcrossTheScreenButNotInDepth) {
    auto* drag = Get<DragRigidbody>("Prop Dragger");
    drag->maxVelocity = 0.5f;
    SceneObject* ball = Find("Props/BeachBall");
    const Vector2 at = OnScreen(ball->transform().position());
    Pointer(InputEvent::Kind::PointerDown, at);
    Frames();
    ASSERT_TRUE(drag->selected());
    // One jump this large asks for far more than 0.5 on both screen axes. Each must end at 0.5, so
    // the limit applies per axis; limiting the combined length would leave them smaller. The x
    // check uses the absolute value because the finger moves left.
    Pointer(InputEvent::Kind::PointerMove, at + Vector2(-400, 1500));
    Frames(2);
    EXPECT_NEAR(std::abs(drag->velocity.x), 0.5f, 1e-4);
    EXPECT_NEAR(drag->velocity.y, 0.5f, 1e-4);
    EXPECT_GT(std::abs(drag->velocity.z), 0.5f);
}

TEST_F(CharacterPropsTest, NothingIsPickedWithoutACameraABodyOrAHit) {
    auto* drag = Get<DragRigidbody>("Prop Dragger");
    const Vector2 onPlant = OnScreen(Find("Props/Cactus")->transform().position() + Vector3(0, 0.4f, 0));
    const Vector2 onBall = OnScreen(Find("Props/RedBall")->transform().position());
    for (Vector2 at : {onPlant, Vector2(540, 1990)}) {
        Pointer(InputEvent::Kind::PointerDown, at);
        Frames();
        EXPECT_EQ(drag->selected(), nullptr) << at.x << "," << at.y;
        // Releasing after each attempt makes the next press a fresh one.
        Pointer(InputEvent::Kind::PointerUp, at);
        Frames();
    }
    // The room's main camera still exists, so this also shows that the dragger does not fall back
    // to it when its own camera is unset.
    drag->targetCamera = nullptr;
    Pointer(InputEvent::Kind::PointerDown, onBall);
    Frames();
    EXPECT_EQ(drag->selected(), nullptr);
}

}  // namespace
}  // namespace roomie
