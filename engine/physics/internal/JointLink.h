#pragma once
// Internal to engine/physics: one registered joint's Bullet constraint. The joint's frame on each side
// is fixed, in that side's object frame, the first time both bodies are there; the constraint is
// rebuilt whenever either body is.
#include <array>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/physics/internal/BulletMath.h"

class btTypedConstraint;

namespace roomie {

class BodyState;
class BulletScene;
class ConeTwistJoint;
class HingeJoint;
class Joint;

class JointLink {
public:
    explicit JointLink(Joint& joint);
    ~JointLink();
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    Joint& joint() const { return *joint_; }
    bool built() const { return constraint_ != nullptr; }
    bool Uses(const BodyState* body) const { return built() && (a_ == body || (body && b_ == body)); }
    // Built and doing work: at least one side is simulated.
    bool working() const;
    BodyState* bodyA() const { return a_; }
    BodyState* bodyB() const { return b_; }
    // Whether the joint must be (re)built now, given the bodies it would join.
    bool NeedsBuild(const BodyState* a, const BodyState* b) const;
    void Build(BulletScene& scene, BodyState& a, BodyState* b);
    void Destroy(BulletScene& scene);
    // World distance between the anchor as each side places it.
    float Stretch() const;
    bool warned() const { return warned_; }
    void warned(bool w) { warned_ = w; }

private:
    struct Key {
        HandleId connected;
        Vector3 anchor{0, 0, 0};
        Vector3 axis{0, 0, 0};
        bool enableCollision = false;
        std::array<float, 6> settings{};  // the joint kind's own values
        bool operator==(const Key&) const = default;
    };
    Key readKey() const;
    Quaternion frameRotation() const;
    std::unique_ptr<btTypedConstraint> makeConstraint(BodyState& a, BodyState* b) const;

    Joint* joint_;
    const HingeJoint* hinge_ = nullptr;     // the joint itself when it is a hinge
    const ConeTwistJoint* cone_ = nullptr;  // or a cone-twist joint
    std::unique_ptr<btTypedConstraint> constraint_;
    BodyState* a_ = nullptr;
    BodyState* b_ = nullptr;
    bool framesKnown_ = false;
    bool toWorld_ = false;  // frameB_ is in the world, not in a body's frame
    bool warned_ = false;  // about a missing body, once
    Key key_;
    Pose frameA_;  // in A's object frame
    Pose frameB_;  // in B's object frame, or the world when the joint holds to the world
};

}  // namespace roomie
