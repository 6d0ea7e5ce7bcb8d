// Euler order, re-parenting, cached world values and the shared random generator.
#include <gtest/gtest.h>

#include <set>

#include "WorldFixture.h"

namespace roomie {
namespace {

struct EulerCase {
    Vector3 degrees;
    Vector3 forward;  // where +Z ends up
};

class TransformTest : public testing::WorldTest {};

// The table checks only where +Z goes, so a turn about Z alone leaves no trace there: {0, 0, 90}
// keeps forward at (0, 0, 1). The up vector after the loop covers that gap. Z by 90 takes it to
// (-1, 0, 0), which the X turn leaves alone, while X first would have sent it to (0, 0, 1).
TEST_F(TransformTest, EulerAppliesZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 90, 0}, {1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},
        {{0, 0, 90}, {0, 0, 1}},
        {{90, 90, 0}, {0, -1, 0}},  // X first, then Y: pointing down stays down
        {{0, 90, 90}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 f = math::Euler(c.degrees) * Vector3(0, 0, 1);
        EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-5f) << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z;
    }
    // Z then X then Y: the up vector after (0, 0, 90) then (90, 0, 0) differs from the other order.
    const Vector3 up = math::Euler({90, 0, 90}) * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::distance(up, Vector3(-1, 0, 0)), 0, 1e-5f);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {80, -30, 250}, {0, 0, 0}, {89.5f, 10, 0}};
    for (const Vector3& a : angles) {
        const Quaternion q = math::Euler(a);
        const Quaternion back = math::Euler(math::EulerAngles(q));
        // Many angle triples describe one rotation, so rotations are compared instead of angles. q
        // and -q are also the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1, 1e-5f);
    }
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().position({1, 2, 3});
    parent->transform().localScale({2, 2, 2});
    parent->transform().eulerAngles({0, 90, 0});
    SceneObject* child = SceneObject::Create("child");
    child->transform().position({5, 0, 0});
    // Passing true keeps the world pose, so the child's local scale has to make up for the
    // parent's scale of 2.
    child->SetParent(parent, true);
    EXPECT_NEAR(glm::distance(child->transform().position(), Vector3(5, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(child->transform().lossyScale(), Vector3(1, 1, 1)), 0, 1e-5f);
    SceneObject* other = SceneObject::Create("other");
    other->transform().localPosition({1, 0, 0});
    other->SetParent(parent, false);
    EXPECT_EQ(other->transform().localPosition(), Vector3(1, 0, 0));
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned 90 about Y to (0, 0, -2), then shifted by
    // (1, 2, 3) to (1, 2, 1).
    EXPECT_NEAR(glm::distance(other->transform().position(), Vector3(1, 2, 1)), 0, 1e-4f);
    // No object can become its own ancestor.
    parent->SetParent(child, true);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, CachedWorldValuesFollowAChangeAnywhereAbove) {
    SceneObject* top = SceneObject::Create("top");
    SceneObject* mid = SceneObject::Create("mid", top);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    mid->transform().localPosition({0, 1, 0});
    leaf->transform().localPosition({1, 0, 0});
    elsewhere->transform().localPosition({0, 0, 10});
    const Transform& t = leaf->transform();
    // Reads the leaf's world values after each change above it. Reading before the next change
    // matters: a value cached here would show up as stale in the following call.
    auto expectPose = [&](Vector3 position, Vector3 scale, Vector3 forward, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_NEAR(glm::distance(t.position(), position), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(t.lossyScale(), scale), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(t.forward(), forward), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(Vector3(t.localToWorldMatrix()[3]), position), 0, 1e-4f);
    };
    expectPose({1, 1, 0}, {1, 1, 1}, {0, 0, 1}, "nothing moved");
    top->transform().localEulerAngles({0, 90, 0});
    expectPose({0, 1, -1}, {1, 1, 1}, {1, 0, 0}, "the top turned");
    top->transform().localScale({2, 2, 2});
    expectPose({0, 2, -2}, {2, 2, 2}, {1, 0, 0}, "the top grew");
    // The middle keeps its local (0, 1, 0), so the leaf lands at (0, 0, 10) + (0, 1, 0) + (1, 0,
    // 0), without the old top's turn or scale.
    mid->SetParent(elsewhere, false);
    expectPose({1, 1, 10}, {1, 1, 1}, {0, 0, 1}, "the middle moved to another parent");
}

TEST_F(TransformTest, RandomRangesAndSeeds) {
    world->random().Seed(11);
    std::set<int> seen;
    // With five possible values, 2000 draws make a missing one practically impossible, and the
    // fixed seed keeps the run repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(3, 8));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));  // the upper bound never comes out
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(0.9f, 1.199f);
        ASSERT_GE(f, 0.9f);
        // Unlike the integer form, the float range may return its upper bound.
        ASSERT_LE(f, 1.199f);
    }
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextBits(), b.NextBits());
}

}  // namespace
}  // namespace roomie
