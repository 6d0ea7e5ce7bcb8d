// The furnished room keeps its props whatever the player does: after a bomb blast, a hundred hard
// flicks and ten minutes of random drags (seeded), every prop is inside the room and lies still
// within ten seconds. Runs the shipped MainScene headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "game/props/Bomb.h"
#include "game/props/RoomBounds.h"

namespace roomie {
namespace {

constexpr float kRoomContainmentFrame = 1.0f / 60.0f;   // seconds per frame
constexpr float kStill = 0.05f;          // metres per second: slower is at rest
constexpr float kWallSlack = 0.02f;      // world units a prop may press into a wall's face

class RoomContainmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig config;
        config.headless = true;
        config.seed = 11;
        config.scene = "MainScene";
        config.screen = Vector2(1080, 2340);
        config.registerTypes = &RegisterAllTypes;
        engine = std::make_unique<Engine>(config);
        std::string error;
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
        random.Seed(5);
        Seconds(1);
        for (RigidBody* b : World::FindObjectOfType<RoomBounds>()->props[0]->GetComponentsInChildren<RigidBody>())
            props.push_back(b);
        ASSERT_GE(props.size(), 8u);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(kRoomContainmentFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kRoomContainmentFrame + 0.5f)); }
    void Pointer(InputEvent::Kind kind, Vector2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        engine->input().Queue(e);
    }
    Vector2 OnScreen(const RigidBody& b) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(b.transform().position());
        return {p.x, p.y};
    }
    Vector2 AnyPoint() { return {random.Range(0.0f, 1080.0f), random.Range(300.0f, 2340.0f)}; }
    // Grabs a prop and drags it along `moves` random points, a few frames each, then lets go.
    void Drag(const RigidBody& prop, int moves, int framesPerMove) {
        Vector2 at = OnScreen(prop);
        Pointer(InputEvent::Kind::PointerMove, at);
        Pointer(InputEvent::Kind::PointerDown, at);
        Frames();
        for (int i = 0; i < moves; ++i) {
            at = AnyPoint();
            Pointer(InputEvent::Kind::PointerMove, at);
            Frames(framesPerMove);
        }
        Pointer(InputEvent::Kind::PointerUp, at);
        Frames();
    }
    RigidBody& AnyProp() { return *props[static_cast<std::size_t>(random.Range(0, static_cast<int>(props.size())))]; }

    std::unique_ptr<Engine> engine;
    RandomGenerator random;
    std::vector<RigidBody*> props;
};

TEST_F(RoomContainmentTest, APropOutsideIsPutBackOnTheFloorSilentlyAndTheFrontBouncesBack) {
    SceneObject* ball = World::Find("RedBall");
    auto* body = ball->GetComponent<RigidBody>();
    const Vector3 was = ball->transform().position();
    engine->world().GetSystem<AudioSystem>()->log().Drain();
    ball->transform().position(Vector3(was.x, -3, was.z));  // through the floor
    Frames(3);
    const Vector3 back = ball->transform().position();
    EXPECT_NEAR(back.x, was.x, 0.05f);
    EXPECT_NEAR(back.z, was.z, 0.05f);
    EXPECT_NEAR(back.y, 0.1f + 0.16f, 0.02f) << "lying on the floor";
    EXPECT_LT(glm::length(body->velocity()), 0.3f);
    Seconds(1);
    EXPECT_TRUE(engine->world().GetSystem<AudioSystem>()->log().Drain().empty()) << "put back without a sound";

    ball->transform().position(Vector3(0.3f, 0.5f, -1.9f));
    body->velocity(Vector3(0, 0, -6));  // towards the camera
    Seconds(0.5);
    EXPECT_GE(ball->transform().position().z, -2.0f - 1e-3f);
    EXPECT_GE(body->velocity().z, 0) << "off the open front, back into the room";
}

TEST_F(RoomContainmentTest, ABlastFlicksAndLongDragsLoseNoProp) {
    auto* bomb = World::FindObjectOfType<Bomb>();
    Collision knock;
    knock.impulse = Vector3(0, 3, 0);  // 150 N, past its threshold
    BehaviourHooks::CollisionEnter(*bomb, knock);
    Seconds(3);
    float fastest = 0;  // metres per second: the drags really throw the props about
    for (int i = 0; i < 100; ++i) {
        RigidBody& prop = AnyProp();
        Drag(prop, 1, 2);  // hard flicks: far, in two frames
        fastest = std::max(fastest, glm::length(prop.velocity()));
    }
    EXPECT_GT(fastest, 5);
    for (float t = 0; t < 600;) {
        const int moves = random.Range(2, 8), frames = random.Range(3, 20);
        Drag(AnyProp(), moves, frames);
        t += static_cast<float>(moves * frames + 2) * kRoomContainmentFrame;
    }
    Seconds(10);
    const RoomBounds* room = World::FindObjectOfType<RoomBounds>();
    const Vector3 lo = room->boundsMin - Vector3(kWallSlack), hi = room->boundsMax + Vector3(kWallSlack);
    for (const RigidBody* b : props) {
        const Vector3 p = b->transform().position();
        const std::string name = b->object().name();
        EXPECT_TRUE(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z)
            << name << " at " << p.x << ", " << p.y << ", " << p.z;
        EXPECT_LT(glm::length(b->velocity()), kStill) << name << " still moving";
    }
}

}  // namespace
}  // namespace roomie
