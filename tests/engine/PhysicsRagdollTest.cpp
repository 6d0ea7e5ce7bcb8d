/*
 * Builds a jointed body out of rigid bodies and colliders and checks under simulation that it
 * holds together, comes to lie on the floor and can switch from following its transforms to
 * falling freely. The fixture's Build creates the parts from the torso outwards, since each joint
 * needs a parent that already has its rigid body. It leaves the parts and joints in two lists that
 * the tests loop over. One test drops the body at several tilts; the other moves it kinematically,
 * then releases it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace roomie {
namespace {

constexpr float kDrop = 1;                  // metres between the floor and the standing ragdoll's feet
constexpr float kMiddle = 0.85f;            // metres from the feet to the middle of the body
constexpr float kStretchTolerance = 0.01f;  // metres a joint may be pulled apart

// A ten-part body in a T pose, each part a child of the part it hangs from, as a character's bones are.
class PhysicsRagdollTest : public testing::WorldTest {
protected:
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithPhysics(); }
    void SetUp() override {
        WorldTest::SetUp();
        // An upright body is ready for every test; a test that wants another tilt has to start a
        // new world and build again.
        Build({0, 0, 0});
    }
    // The body is built standing, then turned about its middle by `tilt` (Euler degrees).
    void Build(Vector3 tilt) {
        // The lists must describe only the latest body: without clearing, a second Build would
        // leave 20 parts and pointers to the previous ones.
        parts.clear();
        joints.clear();
        SceneObject* floor = SceneObject::Create("floor");
        // The box is 1 m thick and centred at -0.5, so its top face lies at y = 0 and heights can
        // be read as distance from the floor.
        floor->transform().position({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

        character = SceneObject::Create("character");
        character->transform().position({0, kDrop + kMiddle, 0});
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
            // The comparisons count as 0 or 1, so the left elbow gets the range 0 to 140 degrees
            // and the right one -140 to 0: mirrored limits about the same axis.
            Hinge(forearm, upperArm, {side * 0.5f, 1.35f, 0}, {0, 1, 0}, -140 * (side > 0), 140 * (side < 0));
            SceneObject* thigh = Part("thigh" + s, torso, {side * 0.1f, 0.675f, 0}, 5);
            Capsule(thigh, 1, 0.075f, 0.44f);
            Cone(thigh, torso, {side * 0.1f, 0.9f, 0}, {0, -1, 0});
            SceneObject* shin = Part("shin" + s, thigh, {side * 0.1f, 0.225f, 0}, 3);
            Capsule(shin, 1, 0.06f, 0.44f);
            Hinge(shin, thigh, {side * 0.1f, 0.45f, 0}, {1, 0, 0}, -130, 0);
        }
        // The tilt comes last because positions, anchors and axes are all given for the upright
        // pose. Turning the root then carries every part along, joints still aligned.
        character->transform().eulerAngles(tilt);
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
        // The anchor is stored in the child's own space. For a shin centred at 0.225 with its knee
        // at 0.45, it becomes 0.225 up from the shin's centre; kDrop cancels out.
        j->anchor = child->transform().InverseTransformPoint(standingAnchor + Vector3(0, kDrop, 0));
        j->axis = axis;
        joints.push_back(j);
        return j;
    }
    void Cone(SceneObject* child, SceneObject* parent, Vector3 anchor, Vector3 axis) {
        auto* j = Join<ConeTwistJoint>(child, parent, anchor, axis);
        // Perpendicular to every twist axis passed in, which runs along x or y.
        j->swingAxis = {0, 0, 1};
        j->twistLimit = 30;
        j->swing1Limit = 60;
        j->swing2Limit = 40;
    }
    void Hinge(SceneObject* child, SceneObject* parent, Vector3 anchor, Vector3 axis, float lo, float hi) {
        auto* j = Join<HingeJoint>(child, parent, anchor, axis);
        j->useLimits = true;
        j->minLimit = lo;
        j->maxLimit = hi;
    }

    SceneObject* character = nullptr;
    std::vector<SceneObject*> parts;
    std::vector<Joint*> joints;
};

TEST_F(PhysicsRagdollTest, DroppedRagdollHoldsTogetherAndStaysAboveTheFloor) {
    const Vector3 tilts[] = {{0, 0, 0}, {35, 70, 0}, {90, 0, 0}, {0, 45, 170}};  // Euler degrees
    float worst = 0;
    for (const Vector3 tilt : tilts) {
        SCOPED_TRACE("tilted " + std::to_string(tilt.x) + " " + std::to_string(tilt.y) + " " + std::to_string(tilt.z));
        NewWorld();
        Build(tilt);
        ASSERT_EQ(parts.size(), 10u);
        // One fewer than the parts: the torso is the root and hangs from no joint.
        ASSERT_EQ(joints.size(), 9u);
        StepSeconds(3);
        for (Joint* j : joints) {
            SCOPED_TRACE(j->object().name());
            EXPECT_TRUE(j->holding());
            EXPECT_LT(j->stretch(), kStretchTolerance);
            worst = std::max(worst, j->stretch());
        }
        for (SceneObject* p : parts) {
            SCOPED_TRACE(p->name());
            EXPECT_GT(p->transform().position().y, 0.0f);  // the centre of every part is above the floor
            // Upright, the torso's centre would be at 1.15 and the thighs' at 0.675, so a body
            // still standing fails here.
            EXPECT_LT(p->transform().position().y, 0.6f);  // and it came down: the body lies on the floor
        }
    }
    RecordProperty("worstStretchMillimetres", std::to_string(worst * 1000));
}

TEST_F(PhysicsRagdollTest, KinematicPartsFollowTheirBonesUntilLetGo) {
    for (SceneObject* p : parts) p->GetComponent<RigidBody>()->isKinematic(true);
    StepSeconds(1);
    EXPECT_NEAR(world->Find("shinL")->transform().position().y, 0.225f + kDrop, 1e-4f);
    // Only the root is moved, by 0.5 m; the parts are its descendants, so the shin's expected
    // height goes from 1.225 to 1.725.
    character->transform().position({0, kDrop + kMiddle + 0.5f, 0});  // the animated character moves: parts follow
    StepSeconds(0.1f);
    EXPECT_NEAR(world->Find("shinL")->transform().position().y, 0.725f + kDrop, 1e-4f);
    // The whole body shifted rigidly, so the anchors should still coincide, hence a far tighter
    // bound than for the falling body.
    for (Joint* j : joints) EXPECT_LT(j->stretch(), 1e-4f);
    for (SceneObject* p : parts) p->GetComponent<RigidBody>()->isKinematic(false);
    StepSeconds(3);
    for (Joint* j : joints) EXPECT_LT(j->stretch(), kStretchTolerance) << j->object().name();
    EXPECT_LT(world->Find("torso")->transform().position().y, 0.6f);
}

}  // namespace
}  // namespace roomie
