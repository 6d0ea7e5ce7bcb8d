#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace roomie {
namespace {

constexpr float kDrop = 1;              // metres between the floor and the ragdoll's feet
constexpr float kStretchTolerance = 0.03f;  // metres a joint may be pulled apart at rest

// A ten-part body in a T pose, each part a child of the part it hangs from, as a character's bones are.
class PhysicsRagdollTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AddPhysicsSystems(*world);
        SceneObject* floor = SceneObject::Create("floor");
        floor->transform().position({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

        character = SceneObject::Create("character");
        character->transform().position({0, kDrop, 0});
        SceneObject* torso = Part("torso", character, {0, 1.15f, 0}, 10);
        torso->AddComponent<BoxCollider>()->size = {0.35f, 0.5f, 0.2f};
        SceneObject* head = Part("head", torso, {0, 1.53f, 0}, 3);
        head->AddComponent<SphereCollider>()->radius = 0.12f;
        Cone(head, torso, {0, 1.4f, 0}, {0, 1, 0});
        for (const float side : {-1.0f, 1.0f}) {
            const std::string s = side < 0 ? "L" : "R";
            SceneObject* upperArm = Part("upperArm" + s, torso, {side * 0.35f, 1.35f, 0}, 2);
            Capsule(upperArm, 0, 0.05f, 0.28f);
            Cone(upperArm, torso, {side * 0.2f, 1.35f, 0}, {side, 0, 0});
            SceneObject* forearm = Part("forearm" + s, upperArm, {side * 0.65f, 1.35f, 0}, 1.5f);
            Capsule(forearm, 0, 0.045f, 0.28f);
            Hinge(forearm, upperArm, {side * 0.5f, 1.35f, 0}, {0, 1, 0}, -140 * (side > 0), 140 * (side < 0));
            SceneObject* thigh = Part("thigh" + s, torso, {side * 0.1f, 0.675f, 0}, 5);
            Capsule(thigh, 1, 0.075f, 0.44f);
            Cone(thigh, torso, {side * 0.1f, 0.9f, 0}, {0, -1, 0});
            SceneObject* shin = Part("shin" + s, thigh, {side * 0.1f, 0.225f, 0}, 3);
            Capsule(shin, 1, 0.06f, 0.44f);
            Hinge(shin, thigh, {side * 0.1f, 0.45f, 0}, {1, 0, 0}, -130, 0);
        }
    }
    // `standing` is where the part is with the feet on the floor.
    SceneObject* Part(const std::string& name, SceneObject* parent, Vector3 standing, float mass) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().position(standing + Vector3(0, kDrop, 0));
        o->AddComponent<RigidBody>()->mass(mass);
        parts.push_back(o);
        return o;
    }
    static void Capsule(SceneObject* o, int direction, float radius, float height) {
        auto* c = o->AddComponent<CapsuleCollider>();
        c->direction = direction;
        c->radius = radius;
        c->height = height;
    }
    template <class J>
    J* Join(SceneObject* child, SceneObject* parent, Vector3 standingAnchor, Vector3 axis) {
        J* j = child->AddComponent<J>();
        j->connectedBody = parent->GetComponent<RigidBody>();
        j->anchor = child->transform().InverseTransformPoint(standingAnchor + Vector3(0, kDrop, 0));
        j->axis = axis;
        joints.push_back(j);
        return j;
    }
    void Cone(SceneObject* child, SceneObject* parent, Vector3 anchor, Vector3 axis) {
        auto* j = Join<ConeTwistJoint>(child, parent, anchor, axis);
        j->swingAxis = {0, 0, 1};
        j->twistLimit = 30;
        j->swing1Limit = 60;
        j->swing2Limit = 40;
    }
    void Hinge(SceneObject* child, SceneObject* parent, Vector3 anchor, Vector3 axis, float lo, float hi) {
        auto* j = Join<HingeJoint>(child, parent, anchor, axis);
        j->useLimits = !std::getenv("NOLIM");
        j->minLimit = lo;
        j->maxLimit = hi;
    }

    SceneObject* character = nullptr;
    std::vector<SceneObject*> parts;
    std::vector<Joint*> joints;
};

TEST_F(PhysicsRagdollTest, DroppedRagdollHoldsTogetherAndStaysAboveTheFloor) {
    ASSERT_EQ(parts.size(), 10u);
    const float startHeight = world->Find("torso")->transform().position().y;
    StepSeconds(std::getenv("RAGT") ? std::atof(std::getenv("RAGT")) : 3);
    float worst = 0;
    for (Joint* j : joints) {
        SCOPED_TRACE(j->object().name());
        EXPECT_TRUE(j->holding());
        EXPECT_LT(j->stretch(), kStretchTolerance);
        worst = std::max(worst, j->stretch());
        printf("DBG %s %.4f v=%.3f\n", j->object().name().c_str(), j->stretch(), glm::length(j->GetComponent<RigidBody>()->velocity()));
    }
    RecordProperty("worstStretchMillimetres", std::to_string(worst * 1000));
    for (SceneObject* p : parts) {
        SCOPED_TRACE(p->name());
        EXPECT_GT(p->transform().position().y, 0.0f);  // the centre of every part is above the floor
        EXPECT_LT(p->transform().position().y, 0.6f);  // and it came down: the body lies on the floor
    }
    EXPECT_LT(world->Find("torso")->transform().position().y, startHeight - 1.5f);
}

TEST_F(PhysicsRagdollTest, KinematicPartsFollowTheirBonesUntilLetGo) {
    for (SceneObject* p : parts) p->GetComponent<RigidBody>()->isKinematic(true);
    StepSeconds(1);
    EXPECT_NEAR(world->Find("shinL")->transform().position().y, 0.225f + kDrop, 1e-4f);
    character->transform().position({0, kDrop + 0.5f, 0});  // the animated character moves: parts follow
    StepSeconds(0.1f);
    EXPECT_NEAR(world->Find("shinL")->transform().position().y, 0.725f + kDrop, 1e-4f);
    for (Joint* j : joints) EXPECT_LT(j->stretch(), 1e-4f);
    for (SceneObject* p : parts) p->GetComponent<RigidBody>()->isKinematic(false);
    StepSeconds(3);
    for (Joint* j : joints) EXPECT_LT(j->stretch(), kStretchTolerance) << j->object().name();
    EXPECT_LT(world->Find("torso")->transform().position().y, 0.6f);
}

}  // namespace
}  // namespace roomie
