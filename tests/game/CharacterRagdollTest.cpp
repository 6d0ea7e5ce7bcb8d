// The ragdoll: entering the ragdoll mode drops the character's body in one piece; leaving it snaps
// the character back to where it stood, with kinematic bodies, colliders off and the animator on.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CharacterTestScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CharacterRagdoll.h"
#include "game/modes/ModeRagdoll.h"

namespace roomie {
namespace {

using testing::CharacterScene;

// Switches the character's ragdoll on and off, through the mode object or directly through the
// button method, and compares bodies, colliders, animator and part poses with the state before.
// SetUp fills the shared pointers and the map of rest poses that the tests read. The map is keyed
// by object path, so a part has to keep its path between SetUp and the comparison.
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
};

class CharacterRagdollTest : public CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        mode = SceneObject::Create("Ragdoll Mode")->AddComponent<ModeRagdoll>();
        // Two frames run before the poses are recorded, so the map holds what the running room
        // shows rather than the pose straight from the scene file.
        Frames(2);
        ragdoll = Get<CharacterRagdoll>("Character");
        for (const auto& part : ragdoll->ragdollElements) rest[part->path()] = pose(*part);
    }
    static LocalPose pose(SceneObject& o) { return {o.transform().localPosition(), o.transform().localRotation()}; }
    float headHeight() const { return Find("Character/Body/Torso/Head/HeadMesh")->transform().position().y; }
    Animator& animator() const { return *Get<Animator>("Character"); }

    // Checks both directions with one flag: true expects moving bodies, enabled colliders and a
    // stopped animator, false the exact reverse.
    void ExpectAtRest(bool on) const {
        for (const auto& part : ragdoll->ragdollElements) {
            SCOPED_TRACE(part->name());
            EXPECT_EQ(part->GetComponent<RigidBody>()->isKinematic(), !on);
            EXPECT_EQ(part->GetComponent<Collider>()->enabled(), on);
        }
        EXPECT_EQ(animator().enabled(), !on);
        EXPECT_EQ(ragdoll->currentState, on);
    }

    ModeRagdoll* mode = nullptr;
    CharacterRagdoll* ragdoll = nullptr;
    std::map<std::string, LocalPose> rest;
};

TEST_F(CharacterRagdollTest, AtRestTheBodiesAreKinematicWithCollidersOff) { ExpectAtRest(false); }

TEST_F(CharacterRagdollTest, EnteringTheModeDropsTheBodyInOnePiece) {
    const float standing = headHeight();
    mode->SetModeActive(true);
    ExpectAtRest(true);
    Seconds(3);
    EXPECT_LT(headHeight(), standing - 0.6f) << "the character lies on the floor";
    // The room's floor is centred at y = -0.5 and is 1 high, so its top lies at y = 0.
    EXPECT_GT(headHeight(), 0) << "above the floor, not through it";
    for (Joint* j : Find("Character")->GetComponentsInChildren<Joint>()) {
        EXPECT_TRUE(j->holding()) << j->object().name();
        EXPECT_LT(j->stretch(), 0.05f) << j->object().name() << " came apart";
    }
}

TEST_F(CharacterRagdollTest, LeavingTheModeSnapsTheCharacterBack) {
    SceneObject* character = Find("Character");
    const Vector3 start = character->transform().position();
    mode->SetModeActive(true);
    Seconds(3);
    character->transform().position(start + Vector3(1, 0, 0));  // as if it had been pushed about
    mode->SetModeActive(false);
    ExpectAtRest(false);
    // Compared exactly, so the push of one unit along x must be discarded completely.
    EXPECT_EQ(character->transform().position(), start);
    EXPECT_NEAR(glm::length(character->transform().eulerAngles()), 0, 1e-3);
    Frames();
    for (const auto& part : ragdoll->ragdollElements) {
        SCOPED_TRACE(part->name());
        const LocalPose now = pose(*part);
        const LocalPose& was = rest.at(part->path());
        // The animator's first frame of "Idle": its rest pose, give or take a breath.
        EXPECT_LT(glm::length(now.position - was.position), 0.02f);
        // q and -q are the same rotation, hence the absolute value. A dot product of 0.999 allows
        // a turn of about 5 degrees.
        EXPECT_GT(std::abs(glm::dot(now.rotation, was.rotation)), 0.999f);
    }
    Seconds(1);
    EXPECT_EQ(animator().currentStateName(), "Idle");
}

TEST_F(CharacterRagdollTest, TheButtonFlipsTheStateOutsideTheModes) {
    // The mode is never activated here, so the two calls alone must switch the state there and
    // back.
    ragdoll->BUTTON_ChangeState();
    ExpectAtRest(true);
    ragdoll->BUTTON_ChangeState();
    ExpectAtRest(false);
}

}  // namespace
}  // namespace roomie
