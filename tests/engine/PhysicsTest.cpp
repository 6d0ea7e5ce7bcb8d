#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace roomie {
namespace {

constexpr float kStep = 0.02f;  // seconds per physics step

// Records the hooks its object receives.
class ContactProbe : public Behaviour {
public:
    std::vector<Collision> collisions;
    std::vector<std::string> triggers;  // "enter:<other>" / "exit:<other>"
    bool destroyOtherOnCollision = false;

protected:
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        if (destroyOtherOnCollision && c.gameObject()) World::DestroyImmediate(c.gameObject());
    }
    void OnTriggerEnter(Collider& other) override { triggers.push_back("enter:" + other.object().name()); }
    void OnTriggerExit(Collider& other) override { triggers.push_back("exit:" + other.object().name()); }
};

class PhysicsTest : public testing::WorldTest {
protected:
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithPhysics(); }
    // Exactly `n` physics steps.
    void Steps(int n) { Step(n, kStep); }

    SceneObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool body = false) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().position(pos);
        o->AddComponent<BoxCollider>()->size = size;
        if (body) o->AddComponent<RigidBody>();
        return o;
    }
    SceneObject* Ball(const std::string& name, Vector3 pos, float radius, bool body = true) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().position(pos);
        o->AddComponent<SphereCollider>()->radius = radius;
        if (body) o->AddComponent<RigidBody>();
        return o;
    }
    SceneObject* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

// ---- forces ------------------------------------------------------------------------------------

struct BlastCase {
    const char* what;
    Vector3 body;
    float radius;
    float upwards;
    Vector3 expected;  // the force on the body, newtons
};

TEST_F(PhysicsTest, ExplosionForceFallsOffLinearlyAndTheUpwardModifierLowersTheCentre) {
    const Vector3 centre(1, 2, 3);
    constexpr float kForce = 10;  // newtons at the centre
    const float diag = std::sqrt(0.5f);
    const BlastCase cases[] = {
        {"half way out", {3, 2, 3}, 4, 0, {5, 0, 0}},
        {"a quarter out", {1, 3, 3}, 4, 0, {0, 7.5f, 0}},
        {"at the rim", {5, 2, 3}, 4, 0, {0, 0, 0}},
        {"beyond the rim", {1, 2, -3}, 4, 0, {0, 0, 0}},
        {"no radius: full force anywhere", {1, 2, 23}, 0, 0, {0, 0, 10}},
        {"lowered centre tilts it up, falloff by true distance", {3, 2, 3}, 4, 2, {5 * diag, 5 * diag, 0}},
        {"lowered centre under the body pushes straight up", {1, 2, 3}, 4, 3, {0, 10, 0}},
        {"at the very centre: straight up, full force", {1, 2, 3}, 4, 0, {0, 10, 0}},
    };
    Physics::gravity({0, 0, 0});
    constexpr float kMass = 2;  // kilograms
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 f = RigidBody::ExplosionForce(c.body, kForce, centre, c.radius, c.upwards);
        EXPECT_NEAR(glm::length(f - c.expected), 0, 1e-4f);
        // The same blast on a real body, as an impulse, shows up in its velocity at once.
        SceneObject* o = Ball("b", c.body, 0.25f);
        RigidBody* rb = o->GetComponent<RigidBody>();
        rb->mass(kMass);
        rb->AddExplosionForce(kForce, centre, c.radius, c.upwards, ForceMode::Impulse);
        EXPECT_NEAR(glm::length(rb->velocity() - c.expected / kMass), 0, 1e-4f);
        World::DestroyImmediate(o);
    }
}

TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnce) {
    Physics::gravity({0, 0, 0});
    RigidBody* rb = Ball("b", {0, 5, 0}, 0.5f)->GetComponent<RigidBody>();
    rb->mass(2);
    rb->AddExplosionForce(100, {0, 5, -1}, 10, 0, ForceMode::Force);  // 90 N along +z
    EXPECT_EQ(rb->velocity(), Vector3(0));
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 90.0f / 2 * kStep, 1e-4f);
    Steps(3);  // the force is spent
    EXPECT_NEAR(rb->velocity().z, 90.0f / 2 * kStep, 1e-4f);
    rb->AddForce({0, 4, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().y, 2, 1e-5f);
    rb->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().y, 3, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    SceneObject* o = Ball("b", {0, 2, 0}, 0.5f);
    RigidBody* rb = o->GetComponent<RigidBody>();
    rb->isKinematic(true);
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(o->transform().position(), Vector3(0, 2, 0));
    o->transform().position({3, 2, 0});
    Steps(1);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 3, 1e-5f);
    rb->isKinematic(false);  // let go at run time: it falls
    Steps(25);
    EXPECT_LT(o->transform().position().y, 1.0f);
    rb->isKinematic(true);  // and is held again where it stands
    const Vector3 held = o->transform().position();
    Steps(10);
    EXPECT_EQ(o->transform().position(), held);
}

TEST_F(PhysicsTest, AStillKinematicBodyLetsItsNeighbourSleepAndAMovingOneStillPushesIt) {
    Floor();
    SceneObject* ball = Ball("ball", {0, 0.5f, 0}, 0.5f);
    // Near the ball's top, their bounds overlapping, the shapes 0.2 m apart.
    SceneObject* paddle = Box("paddle", {0.6f, 1.3f, 0}, {0.4f, 0.4f, 0.4f}, true);
    paddle->GetComponent<RigidBody>()->isKinematic(true);
    StepSeconds(2.5f);  // the ball's own two seconds of rest; the paddle rests from its first still step
    EXPECT_TRUE(ball->GetComponent<RigidBody>()->IsSleeping());
    // Swept down and across through where the ball sleeps: it is pushed away, not passed through.
    for (int i = 1; i <= 25; ++i) {
        paddle->transform().position({0.6f - 0.06f * i, 0.5f, 0});
        Steps(1);
    }
    EXPECT_LT(ball->transform().position().x, -0.5f);
    EXPECT_FALSE(ball->GetComponent<RigidBody>()->IsSleeping());
}

// Nothing but rolling friction stops a ball: without it a rolled ball rolls on for good and keeps
// whatever it touches awake.
TEST_F(PhysicsTest, ARolledBallComesToRestAndSleeps) {
    Floor();
    SceneObject* ball = Ball("ball", {0, 0.25f, 0}, 0.25f);
    ball->GetComponent<RigidBody>()->velocity({1, 0, 0});
    StepSeconds(1);
    EXPECT_GT(ball->transform().position().x, 0.3f);  // it rolled, not slid to a stop at once
    StepSeconds(6);
    EXPECT_TRUE(ball->GetComponent<RigidBody>()->IsSleeping());
}

// ---- gravity and time --------------------------------------------------------------------------

TEST_F(PhysicsTest, GravitySwitchedOffAndRestored) {
    SceneObject* o = Ball("b", {0, 10, 0}, 0.5f);
    RigidBody* rb = o->GetComponent<RigidBody>();
    const Vector3 normal = Physics::gravity();
    EXPECT_EQ(normal, PhysicsWorld::kDefaultGravity);
    Physics::gravity({0, 0, 0});
    StepSeconds(3);  // long enough for a still body to fall asleep
    EXPECT_EQ(o->transform().position(), Vector3(0, 10, 0));
    EXPECT_TRUE(rb->IsSleeping());
    Physics::gravity(normal);  // restoring it wakes the floating body
    Steps(50);
    const float t = 50 * kStep;
    EXPECT_NEAR(o->transform().position().y, 10 + 0.5f * normal.y * t * t, 0.15f);
    EXPECT_FALSE(rb->IsSleeping());

    rb->useGravity(false);  // a body may opt out on its own
    rb->velocity({0, 0, 0});
    const float y = o->transform().position().y;
    Steps(20);
    EXPECT_NEAR(o->transform().position().y, y, 1e-4f);
}

TEST_F(PhysicsTest, TheConsoleReadsAndWritesGravity) {
    ValueNode root = Physics::ConsoleNode();
    std::string error;
    auto g = root.child("gravity", error);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->get(), Json::parse("[0, -9.81, 0]"));
    struct NoRefs : RefResolver {
        SceneObject* ResolveObject(const Json&, std::string&) const override { return nullptr; }
    } none;
    g->set(Json::parse("[0, 0, 0]"), none);
    EXPECT_EQ(Physics::gravity(), Vector3(0));
    EXPECT_FALSE(root.child("wind", error));
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    SceneObject* o = Ball("b", {0, 10, 0}, 0.5f);
    o->GetComponent<RigidBody>()->velocity({1, 0, 0});
    world->time().timeScale = 0;
    Step(30);
    EXPECT_EQ(o->transform().position(), Vector3(0, 10, 0));
    world->time().timeScale = 1;
    Step(30);
    EXPECT_LT(o->transform().position().y, 10);
}

// ---- queries -----------------------------------------------------------------------------------

struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    QueryTriggers triggers;
    const char* expected;  // name of the hit object, "" for none
    float distance;
};

TEST_F(PhysicsTest, RayCastsPickTheNearestCollider) {
    Box("near", {0, 0, 5}, {1, 1, 1});
    Box("far", {0, 0, 10}, {1, 1, 1}, true)->GetComponent<RigidBody>()->isKinematic(true);
    Ball("ball", {3, 0, 5}, 0.5f, false);
    Box("zone", {0, 0, 2}, {1, 1, 1})->GetComponent<Collider>()->isTrigger = true;
    Box("off", {-3, 0, 2}, {1, 1, 1})->GetComponent<Collider>()->enabled(false);
    SceneObject* hidden = Box("hidden", {-3, 0, 6}, {1, 1, 1});
    hidden->SetActive(false);
    Box("wide", {-3, 0, 8}, {1, 1, 1})->transform().localScale({1, 1, 4});  // spans z 6..10

    const RayCase cases[] = {
        {"nearest of a row", {0, 0, -5}, {0, 0, 1}, Physics::kInfinity, QueryTriggers::Ignore, "near", 9.5f},
        {"a trigger in front counts", {0, 0, -5}, {0, 0, 1}, Physics::kInfinity, QueryTriggers::Collide, "zone", 6.5f},
        {"too short", {0, 0, -5}, {0, 0, 1}, 9, QueryTriggers::Ignore, "", 0},
        {"from behind", {0, 0, 20}, {0, 0, -1}, Physics::kInfinity, QueryTriggers::Ignore, "far", 9.5f},
        {"between the two", {0, 0, 7}, {0, 0, 1}, Physics::kInfinity, QueryTriggers::Ignore, "far", 2.5f},
        {"a ball", {3, 5, 5}, {0, -1, 0}, Physics::kInfinity, QueryTriggers::Ignore, "ball", 4.5f},
        {"disabled and inactive colliders are not there; scale is", {-3, 0, -5}, {0, 0, 1}, Physics::kInfinity,
         QueryTriggers::Collide, "wide", 11},
        {"a miss", {0, 5, -5}, {0, 0, 1}, Physics::kInfinity, QueryTriggers::Collide, "", 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.triggers);
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)), 0, 1e-3f);
        EXPECT_NEAR(glm::dot(hit->normal, glm::normalize(c.direction)), -1, 1e-3f);
    }
    const auto far = Physics::Raycast({0, 0, 20}, {0, 0, -1});
    ASSERT_TRUE(far);
    EXPECT_EQ(far->rigidbody, far->collider->object().GetComponent<RigidBody>());

    const auto all = Physics::RaycastAll({{0, 0, -5}, {0, 0, 1}});
    std::vector<std::string> names;
    for (const RaycastHit& h : all) names.push_back(h.collider->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "near", "far"}));
}

// Casts a ray straight down onto its object in FixedUpdate (before the step moves it) and in
// Update (after), noting what each hit.
class DownwardLook : public Behaviour {
public:
    std::vector<std::string> beforeStep, afterStep;

protected:
    void FixedUpdate() override { beforeStep.push_back(look()); }
    void Update() override { afterStep.push_back(look()); }

private:
    std::string look() const {
        const auto hit = Physics::Raycast(transform().position() + Vector3(0, 2, 0), {0, -1, 0});
        return hit ? hit->collider->object().name() : "";
    }
};

// A query in the frame of a step sees where the step left the bodies, even after an earlier query
// of the same frame: here a resting ball knocked away by a fast one, out of the bounds it had.
TEST_F(PhysicsTest, QueriesAfterAStepSeeTheMovedBodies) {
    SceneObject* target = Ball("target", {1, 0, 0}, 0.1f);
    SceneObject* striker = Ball("striker", {0, 0, 0}, 0.1f);
    for (SceneObject* o : {target, striker}) o->GetComponent<RigidBody>()->useGravity(false);
    striker->GetComponent<RigidBody>()->velocity({40, 0, 0});
    auto* look = target->AddComponent<DownwardLook>();
    Steps(6);
    EXPECT_GT(target->transform().position().x, 1.5f);
    // Its first FixedUpdate comes with the second step: behaviours start after the first frame's.
    EXPECT_EQ(look->beforeStep, (std::vector<std::string>(5, "target")));
    EXPECT_EQ(look->afterStep, (std::vector<std::string>(6, "target")));
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatTouchesTheBall) {
    Box("a", {1, 0, 0}, {1, 1, 1});
    Ball("b", {0, 1.2f, 0}, 0.5f);
    Box("c", {5, 0, 0}, {1, 1, 1});
    Box("t", {-1, 0, 0}, {1, 1, 1})->GetComponent<Collider>()->isTrigger = true;
    const auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->object().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.8f)), (std::vector<std::string>{"a", "b", "t"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.8f, QueryTriggers::Ignore)),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

// ---- shapes follow their objects ---------------------------------------------------------------

TEST_F(PhysicsTest, ShapesFollowScaleChanges) {
    Floor();
    SceneObject* prop = Box("prop", {0, 0.5f, 0}, {1, 1, 1}, true);
    StepSeconds(1);
    EXPECT_NEAR(prop->transform().position().y, 0.5f, 0.02f);
    for (int i = 0; i < 50; ++i) {  // dragged bigger, a little each frame: it rises on its growing face
        prop->transform().localScale(prop->transform().localScale() * std::pow(2.0f, 1.0f / 50));
        Steps(1);
    }
    StepSeconds(1);
    EXPECT_NEAR(prop->transform().position().y, 1.0f, 0.02f);

    SceneObject* wall = Box("wall", {0, 5, 5}, {1, 1, 1});
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    wall->transform().localScale({1, 1, 3});
    Step(1);
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
    wall->transform().position({0, 5, 7});  // a static collider moved by its transform
    Step(1);
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, {0, 0, 1})->distance, 5.5f, 1e-3f);
}

TEST_F(PhysicsTest, CollidersOnChildrenArePartsOfTheBody) {
    Floor();
    SceneObject* body = SceneObject::Create("body");
    body->transform().position({0, 3, 0});
    body->AddComponent<BoxCollider>()->size = {1, 1, 1};
    SceneObject* arm = SceneObject::Create("arm", body);
    arm->transform().localPosition({2, 0, 0});
    arm->AddComponent<SphereCollider>()->radius = 0.5f;
    RigidBody* rb = body->AddComponent<RigidBody>();
    // The centre of mass sits between the parts, weighted by volume.
    const float box = 1, ball = 4.0f / 3 * math::kPi * 0.125f;
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2 * ball / (box + ball), 1e-3f);
    const auto hit = Physics::Raycast({2, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "arm");
    EXPECT_EQ(hit->rigidbody, rb);
    body->transform().rotation(math::Euler({0, 30, 10}));  // lands tilted and rolls onto both parts
    StepSeconds(5);
    EXPECT_NEAR(glm::length(arm->transform().position() - body->transform().position()), 2, 0.01f);
    EXPECT_GT(arm->transform().position().y, 0.4f);
    EXPECT_LT(body->transform().position().y, 0.8f);
    EXPECT_TRUE(rb->IsSleeping());  // at rest, the shape is not rebuilt from float noise
}

TEST_F(PhysicsTest, CapsuleStandsOnItsEnd) {
    Floor();
    SceneObject* o = SceneObject::Create("pill");
    o->transform().position({0, 1.5f, 0});
    auto* cap = o->AddComponent<CapsuleCollider>();
    cap->radius = 0.25f;
    cap->height = 2;
    o->AddComponent<RigidBody>()->constraints(FreezeRotation);
    StepSeconds(2);
    EXPECT_NEAR(o->transform().position().y, 1.0f, 0.02f);
}

// ---- joints ------------------------------------------------------------------------------------

TEST_F(PhysicsTest, JointsKeepTheirKindOfMotion) {
    Physics::gravity({0, 0, 0});
    // A door on a hinge to the world about a slanted axis, pushed: it swings on a circle about it.
    SceneObject* door = Box("door", {0, 0, 0}, {2, 0.2f, 0.1f}, true);
    auto* hinge = door->AddComponent<HingeJoint>();
    const Vector3 axis = glm::normalize(Vector3(0.3f, 1, 0));
    hinge->axis = axis;
    hinge->anchor = {-1, 0, 0};
    const Vector3 pivot(-1, 0, 0);
    door->GetComponent<RigidBody>()->velocity({0, 0, 2});
    StepSeconds(1);
    const Vector3 arm = door->transform().position() - pivot;
    EXPECT_GT(std::abs(door->transform().position().z), 0.3f);  // it did swing
    EXPECT_NEAR(glm::dot(arm, axis), glm::dot(Vector3(1, 0, 0), axis), 0.01f);
    EXPECT_NEAR(glm::length(arm), 1, 0.01f);
    EXPECT_LT(hinge->stretch(), 0.005f);

    // A pendulum with limits stops at them, either way.
    Physics::gravity(PhysicsWorld::kDefaultGravity);
    SceneObject* bob = Box("bob", {6, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
    auto* limited = bob->AddComponent<HingeJoint>();
    limited->axis = {0, 0, 1};
    limited->anchor = {-1, 0, 0};  // the pendulum hangs 1 m to the side of its pivot at (5, 0, 0)
    limited->useLimits = true;
    limited->minLimit = -30;
    limited->maxLimit = 30;
    StepSeconds(2);
    const Vector3 rod = bob->transform().position() - Vector3(5, 0, 0);
    EXPECT_NEAR(std::atan2(rod.y, rod.x) * math::kRad2Deg, -30, 2);

    // Two boxes glued side by side tumble as one.
    Floor();
    SceneObject* a = Box("a", {0, 3, 10}, {1, 1, 1}, true);
    SceneObject* b = Box("b", {1.2f, 3.4f, 10}, {1, 1, 1}, true);
    b->AddComponent<FixedJoint>()->connectedBody = a->GetComponent<RigidBody>();
    a->GetComponent<RigidBody>()->angularVelocity({1, 2, 0});
    StepSeconds(3);
    const Vector3 apart = a->transform().InverseTransformPoint(b->transform().position());
    EXPECT_NEAR(glm::length(apart - Vector3(1.2f, 0.4f, 0)), 0, 0.01f);
    EXPECT_NEAR(std::abs(glm::dot(a->transform().rotation(), b->transform().rotation())), 1, 1e-3f);
}

TEST_F(PhysicsTest, AKinematicMountWithoutCollidersCarriesWhatIsJoinedToIt) {
    SceneObject* mount = SceneObject::Create("mount");
    mount->transform().position({0, 3, 0});
    mount->AddComponent<RigidBody>()->isKinematic(true);
    SceneObject* load = Box("load", {0, 2, 0}, {0.3f, 0.3f, 0.3f}, true);
    load->AddComponent<FixedJoint>()->connectedBody = mount->GetComponent<RigidBody>();
    StepSeconds(0.5f);  // the mount stands still a while first
    float lag = 0;  // behind the mount while it moves at a metre a second
    for (int i = 1; i <= 50; ++i) {
        mount->transform().position({0.02f * i, 3, 0});
        Steps(1);
        lag = std::max(lag, 0.02f * i - load->transform().position().x);
    }
    EXPECT_LT(lag, 0.005f);  // the joint sees the mount's follow velocity, not just where it jumped
    StepSeconds(0.5f);
    EXPECT_NEAR(load->transform().position().x, 1, 0.01f);
    EXPECT_NEAR(load->transform().position().y, 2, 0.02f);
    // Its own collider-less, unjoined twin just follows its transform.
    SceneObject* bare = SceneObject::Create("bare");
    bare->AddComponent<RigidBody>()->isKinematic(true);
    Steps(1);
    bare->transform().position({5, 1, 0});
    Steps(1);
    EXPECT_NEAR(bare->GetComponent<RigidBody>()->worldCenterOfMass().x, 5, 1e-5f);
}

// ---- contacts ----------------------------------------------------------------------------------

struct DropCase {
    float height;  // metres of fall to first touch
    float mass;    // kilograms
    bool loud;     // impulse / step above kThreshold
};

TEST_F(PhysicsTest, CollisionImpulseAboveAndBelowAThreshold) {
    constexpr float kThreshold = 100;  // newtons, as a prop's impact sound would use
    const DropCase cases[] = {
        {0.02f, 1, false}, {0.1f, 1, false}, {0.6f, 1, true}, {2, 1, true}, {2, 0.2f, false}, {0.5f, 3, true},
    };
    Floor()->AddComponent<ContactProbe>();
    float x = -10;
    for (const DropCase& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height) + " mass " + std::to_string(c.mass));
        SceneObject* o = Ball("ball", {x += 3, 0.5f + c.height, 0}, 0.5f);
        o->GetComponent<RigidBody>()->mass(c.mass);
        auto* probe = o->AddComponent<ContactProbe>();
        StepSeconds(std::sqrt(2 * c.height / 9.81f) + 0.3f);
        ASSERT_EQ(probe->collisions.size(), 1u);  // one begin, however long it rests
        const Collision& hit = probe->collisions.front();
        EXPECT_EQ(hit.collider->object().name(), "floor");
        EXPECT_FALSE(hit.rigidbody);
        EXPECT_GT(hit.impulse.y, 0);  // pushed up, out of the floor
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        const float momentum = c.mass * std::sqrt(2 * 9.81f * c.height);
        EXPECT_NEAR(hit.impulse.y, momentum, 0.25f * momentum + 0.2f * c.mass);
        EXPECT_GT(hit.relativeVelocity.y, 0);  // seen from the ball, the floor comes up at it
        EXPECT_EQ(std::abs(hit.impulse.y) / kStep > kThreshold, c.loud);
        World::DestroyImmediate(o);
    }
    // The floor heard each ball once, pushed the other way.
    const auto& floorHits = world->Find("floor")->GetComponent<ContactProbe>()->collisions;
    ASSERT_EQ(floorHits.size(), std::size(cases));
    for (const Collision& c : floorHits) EXPECT_LT(c.impulse.y, 0);
}

// A crowd touches in hundreds of pairs in one step: each pair still begins once, on both sides.
TEST_F(PhysicsTest, EveryPairOfACrowdBeginsOnce) {
    constexpr int kSide = 12;
    auto* floorProbe = Floor()->AddComponent<ContactProbe>();
    std::vector<ContactProbe*> probes;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Boxes side by side, pressed a little into each other: they land in one step and push apart.
        SceneObject* o = Box("box" + std::to_string(i), {(i % kSide) * 0.49f, 0.3f, (i / kSide) * 0.49f},
                             {0.5f, 0.5f, 0.5f}, true);
        probes.push_back(o->AddComponent<ContactProbe>());
    }
    StepSeconds(1);
    EXPECT_EQ(floorProbe->collisions.size(), probes.size());
    int neighbourBegins = 0;
    for (ContactProbe* p : probes) {
        std::vector<std::string> others;
        for (const Collision& c : p->collisions) others.push_back(c.collider->object().name());
        std::sort(others.begin(), others.end());
        EXPECT_EQ(std::adjacent_find(others.begin(), others.end()), others.end()) << p->object().name();
        EXPECT_EQ(std::count(others.begin(), others.end(), "floor"), 1) << p->object().name();
        neighbourBegins += static_cast<int>(others.size()) - 1;
    }
    // Every pair of boxes side by side began, heard on both sides (diagonal ones mostly too).
    EXPECT_GE(neighbourBegins, 2 * 2 * kSide * (kSide - 1));
}

TEST_F(PhysicsTest, HooksMayDestroyWhatTheyTouch) {
    Floor()->AddComponent<ContactProbe>()->destroyOtherOnCollision = true;
    Ball("a", {0, 1, 0}, 0.5f);
    Ball("b", {3, 1, 0}, 0.5f);
    StepSeconds(1);
    EXPECT_FALSE(world->Find("a"));
    EXPECT_FALSE(world->Find("b"));
    EXPECT_EQ(world->Find("floor")->GetComponent<ContactProbe>()->collisions.size(), 2u);
}

TEST_F(PhysicsTest, TriggerEntersOncePerEntry) {
    SceneObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    // A kinematic box walked through the zone by its transform, twice; a static box that a
    // transform moves in and out; a ball that falls through.
    SceneObject* walker = Box("walker", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    walker->GetComponent<RigidBody>()->isKinematic(true);
    auto* walkerProbe = walker->AddComponent<ContactProbe>();
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= 60; ++i) {
            walker->transform().position({-3 + 0.1f * i, 0, 0});
            Steps(1);
        }
    EXPECT_EQ(zoneProbe->triggers,
              (std::vector<std::string>{"enter:walker", "exit:walker", "enter:walker", "exit:walker"}));
    EXPECT_EQ(walkerProbe->triggers,
              (std::vector<std::string>{"enter:zone", "exit:zone", "enter:zone", "exit:zone"}));

    zoneProbe->triggers.clear();
    SceneObject* crate = Box("crate", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    Steps(2);
    crate->transform().position({0, 0.5f, 0});
    Steps(5);
    crate->transform().position({0, 5, 0});
    Steps(2);
    EXPECT_EQ(zoneProbe->triggers, (std::vector<std::string>{"enter:crate", "exit:crate"}));

    zoneProbe->triggers.clear();
    Ball("ball", {0, 3, 0}, 0.25f);
    StepSeconds(2);
    EXPECT_EQ(zoneProbe->triggers, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

TEST_F(PhysicsTest, TriggersStopNothing) {
    Box("zone", {0, 0, 0}, {4, 1, 4})->GetComponent<Collider>()->isTrigger = true;
    SceneObject* ball = Ball("ball", {0, 2, 0}, 0.25f);
    StepSeconds(1);
    EXPECT_LT(ball->transform().position().y, -1);
}

}  // namespace
}  // namespace roomie
