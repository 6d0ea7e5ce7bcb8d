#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/MeshRenderer.h"
#include "game/extras/WallMoving.h"

namespace roomie {
namespace {

constexpr float kStep = 0.02f;  // seconds: one frame holds exactly one physics step

class WallMovingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithPhysics());
        Physics::gravity(Vector3(0, -9.81f, 0));
    }
    // A wall with its own material; `active` false leaves it switched off.
    WallMoving* Wall(bool active) {
        SceneObject* o = SceneObject::Create("Sky Wall");
        o->SetActive(false);
        auto* renderer = o->AddComponent<MeshRenderer>();
        renderer->materials.push_back(std::make_shared<Material>());
        auto* wall = o->AddComponent<WallMoving>();
        wall->mesh = renderer;
        o->SetActive(active);
        return wall;
    }
    std::unique_ptr<World> world;
};

TEST_F(WallMovingTest, GravityIsOffWhileEnabledAndComesBackAsItWas) {
    WallMoving* wall = Wall(true);
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(wall->startGravityY, -9.81f);
    wall->object().SetActive(false);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(WallMovingTest, ReEnablingKeepsTheFirstGravityAndRestoresOnlyItsY) {
    Physics::gravity(Vector3(1, -4, 2));
    WallMoving* wall = Wall(true);
    wall->enabled(false);
    wall->enabled(true);   // gravity is zero now: it must not become the remembered value
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 0));
    wall->enabled(false);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -4, 0));
}

TEST_F(WallMovingTest, FirstWallSwitchedOffRestoresGravityForAll) {
    WallMoving* first = Wall(true);
    WallMoving* second = Wall(true);
    // The second captured nothing (gravity was already zero), so it remembers zero.
    EXPECT_FLOAT_EQ(second->startGravityY, 0);
    first->enabled(false);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    second->enabled(false);
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 0));
}

TEST_F(WallMovingTest, TextureScrollsOneWidthEveryFiftySecondsOfPhysicsSteps) {
    WallMoving* wall = Wall(true);
    world->Frame(kStep);   // the first step comes before the wall has started
    const float before = wall->offset;
    for (int i = 0; i < 250; ++i) world->Frame(kStep);   // 5 s
    EXPECT_NEAR(wall->offset - before, 0.1f, 1e-4f);
    const Vector2 shown = wall->mesh->material()->mainTextureOffset;
    EXPECT_FLOAT_EQ(shown.x, wall->offset);
    EXPECT_FLOAT_EQ(shown.y, 0);
    // Frozen time runs no physics step, so nothing scrolls.
    const float frozen = wall->offset;
    world->time().timeScale = 0;
    for (int i = 0; i < 10; ++i) world->Frame(kStep);
    EXPECT_FLOAT_EQ(wall->offset, frozen);
}

}  // namespace
}  // namespace roomie
