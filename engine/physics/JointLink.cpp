#include "engine/physics/internal/JointLink.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"

namespace roomie {
namespace {

constexpr float kMinAxisLength = 1e-6f;  // shorter axes fall back to the default
constexpr float kNearlyParallel = 0.9f;  // cosine above which a helper axis is swapped for another
constexpr int kJointIterations = 20;     // solver passes for joints; chains of limbs stretch with fewer
constexpr float kJointErp = 0.5f;        // share of a joint's drift corrected per step; 0.2 lets limbs part under load

Vector3 unitOr(Vector3 v, Vector3 fallback) {
    const float len = glm::length(v);
    return len > kMinAxisLength ? v / len : fallback;
}

// A rotation whose x axis is `x` and whose z axis is `zHint` made perpendicular to it.
Quaternion basis(Vector3 x, Vector3 zHint) {
    x = unitOr(x, {1, 0, 0});
    Vector3 z = zHint - x * glm::dot(x, zHint);
    if (glm::length(z) < kMinAxisLength)
        z = glm::cross(x, std::abs(x.y) < kNearlyParallel ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
    z = glm::normalize(z);
    const Vector3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

JointLink::JointLink(Joint& joint) : joint_(&joint) {
    // A behaviour's type never changes: the casts are made once, not at every step's check.
    hinge_ = dynamic_cast<const HingeJoint*>(joint_);
    cone_ = dynamic_cast<const ConeTwistJoint*>(joint_);
}

JointLink::~JointLink() = default;

JointLink::Key JointLink::readKey() const {
    Key k;
    k.connected = joint_->connectedBody.id();
    k.anchor = joint_->anchor;
    k.axis = joint_->axis;
    k.enableCollision = joint_->enableCollision;
    if (const HingeJoint* h = hinge_)
        k.settings = {h->useLimits ? 1.0f : 0.0f, h->minLimit, h->maxLimit, 0, 0, 0};
    else if (const ConeTwistJoint* c = cone_)
        k.settings = {c->swingAxis.x, c->swingAxis.y, c->swingAxis.z, c->twistLimit, c->swing1Limit, c->swing2Limit};
    return k;
}

bool JointLink::NeedsBuild(const BodyState* a, const BodyState* b) const {
    return !built() || a != a_ || b != b_ || !(readKey() == key_);
}

Quaternion JointLink::frameRotation() const {
    // Bullet turns a hinge about the frame's z axis and twists a cone-twist joint about its x axis,
    // with swing 1 about z.
    const Vector3 axis = unitOr(joint_->axis, {1, 0, 0});
    if (hinge_) {
        const Vector3 helper = std::abs(axis.y) < kNearlyParallel ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        return basis(glm::cross(helper, axis), axis);
    }
    if (const ConeTwistJoint* c = cone_) return basis(axis, c->swingAxis);
    return basis(axis, {0, 0, 1});
}

std::unique_ptr<btTypedConstraint> JointLink::makeConstraint(BodyState& a, BodyState* b) const {
    btRigidBody& ra = a.bullet();
    btRigidBody& rb = b ? b->bullet() : btTypedConstraint::getFixedBody();
    const btTransform fa = ToBullet(Compose(Inverse(a.centerOfMass()), frameA_));
    const btTransform fb = ToBullet(b ? Compose(Inverse(b->centerOfMass()), frameB_) : frameB_);
    if (const HingeJoint* h = hinge_) {
        auto hinge = std::make_unique<btHingeConstraint>(ra, rb, fa, fb);
        if (h->useLimits) hinge->setLimit(h->minLimit * math::kDeg2Rad, h->maxLimit * math::kDeg2Rad);
        hinge->setParam(BT_CONSTRAINT_ERP, kJointErp);
        return hinge;
    }
    if (const ConeTwistJoint* c = cone_) {
        auto cone = std::make_unique<btConeTwistConstraint>(ra, rb, fa, fb);
        cone->setLimit(c->swing1Limit * math::kDeg2Rad, c->swing2Limit * math::kDeg2Rad, c->twistLimit * math::kDeg2Rad);
        for (int axis = 0; axis < 3; ++axis) cone->setParam(BT_CONSTRAINT_ERP, kJointErp, axis);
        return cone;
    }
    return std::make_unique<btFixedConstraint>(ra, rb, fa, fb);
}

void JointLink::Build(BulletScene& scene, BodyState& a, BodyState* b) {
    Destroy(scene);
    const Key key = readKey();
    // Frames live in the objects' frames, so they outlast a body's rebuild or re-registration.
    if (!framesKnown_ || !(key == key_) || (b == nullptr) != toWorld_) {
        // The joint holds the pose the two sides have now.
        const Transform& ta = a.rigidBody().transform();
        const Pose world{ta.TransformPoint(joint_->anchor), ta.rotation() * frameRotation()};
        frameA_ = Compose(Inverse(WorldPose(ta)), world);
        frameB_ = b ? Compose(Inverse(WorldPose(b->rigidBody().transform())), world) : world;
        framesKnown_ = true;
        toWorld_ = b == nullptr;
    }
    key_ = key;
    a_ = &a;
    b_ = b;
    constraint_ = makeConstraint(a, b);
    constraint_->setOverrideNumSolverIterations(kJointIterations);
    // Between two bodies that nothing pushes (kinematic, or kinematic and the world) a joint has no
    // work: the solver skips it until either side is rebuilt as a simulated body, which rebuilds it.
    constraint_->setEnabled(!a.kinematic() || (b && !b->kinematic()));
    scene.world().addConstraint(constraint_.get(), !joint_->enableCollision);
}

bool JointLink::working() const { return constraint_ && constraint_->isEnabled(); }

void JointLink::Destroy(BulletScene& scene) {
    if (!constraint_) return;
    scene.world().removeConstraint(constraint_.get());
    constraint_.reset();
}

float JointLink::Stretch() const {
    if (!built()) return 0;
    const Vector3 onA = Compose(WorldPose(a_->rigidBody().transform()), frameA_).position;
    const Vector3 onB = b_ ? Compose(WorldPose(b_->rigidBody().transform()), frameB_).position : frameB_.position;
    return glm::length(onA - onB);
}

}  // namespace roomie
