#include "engine/physics/internal/BodyState.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace roomie {
namespace {

constexpr float kMinMass = 1e-4f;           // kilograms; lighter bodies are made this heavy
constexpr float kEmptyInertiaShare = 0.1f;  // inertia of a body without colliders, per kilogram (a 0.5 m ball)
constexpr float kFriction = 0.6f;           // of every surface
// Metres, of a ball (a body of one sphere): on the floor it slows by about 0.4 m/s each second
// instead of rolling on for good, so a room with balls in it comes to rest and sleeps (a rolling
// body never drops below the thresholds). Other shapes do not roll; a ragdoll's joints keep as they were.
constexpr float kRollingFriction = 0.02f;
constexpr float kSleepLinear = 0.1f;        // metres per second under which a body may fall asleep
constexpr float kSleepAngular = 0.1f;       // radians per second, the same
constexpr float kCcdShare = 0.5f;           // continuous collision once a step moves this share of the smallest extent
constexpr float kCcdSphereShare = 0.4f;     // radius of the swept sphere, as a share of the smallest extent

// Bullet damps by (1 - d)^dt per step; the engine's drag divides by (1 + drag × dt).
float bulletDamping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 freeAxes(int constraints, int firstFlag) {
    return btVector3(constraints & firstFlag ? 0 : 1, constraints & (firstFlag << 1) ? 0 : 1,
                     constraints & (firstFlag << 2) ? 0 : 1);
}

}  // namespace

BodyState::BodyState(RigidBody& body) : rb_(&body), transform_(&body.transform()) {
    ownShape_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, ownShape_.get(), btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(kBodyTag);
}

BodyState::~BodyState() = default;

ColliderShape* BodyState::PartAt(int index) const {
    if (parts_.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(parts_.size())) return parts_.front();
    return parts_[index];
}

BodyState::Config BodyState::readConfig() const {
    return {rb_->mass_, rb_->isKinematic_, rb_->useGravity_, rb_->drag_, rb_->angularDrag_, rb_->constraints_};
}

bool BodyState::NeedsRebuild() const { return dirty_ || !built_ || !(readConfig() == config_); }

void BodyState::RemoveFromWorld(BulletScene& scene) {
    if (!inWorld_) return;
    scene.world().removeRigidBody(body_.get());
    inWorld_ = false;
    body_->setUserIndex2(ColliderShape::kNoSlot);
}

void BodyState::composeShape(float mass, Vector3& inertia) {
    btVector3 local(0, 0, 0);
    if (parts_.empty()) {
        ownShape_ = std::make_unique<btEmptyShape>();
        body_->setCollisionShape(ownShape_.get());
        com_ = {};
        inertia = Vector3(mass * kEmptyInertiaShare);
        return;
    }
    if (parts_.size() == 1) {
        // One part: its own shape, the centre of mass at its centre, its own principal axes.
        btCollisionShape* shape = parts_.front()->shape();
        body_->setCollisionShape(shape);
        ownShape_.reset();
        com_ = parts_.front()->localPose();
        shape->calculateLocalInertia(mass, local);
        inertia = FromBullet(local);
        return;
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts_.size()));
    std::vector<btScalar> masses;
    float volume = 0;
    for (ColliderShape* p : parts_) volume += p->geometry().Volume();
    for (ColliderShape* p : parts_) {
        compound->addChildShape(ToBullet(p->localPose()), p->shape());
        const float share = volume > 0 ? p->geometry().Volume() / volume : 1.0f / parts_.size();
        masses.push_back(mass * share);
    }
    btTransform principal;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, local);
    const int n = compound->getNumChildShapes();
    for (int i = 0; i < n; ++i)
        compound->updateChildTransform(i, principal.inverse() * compound->getChildTransform(i), i + 1 == n);
    com_ = PoseFromBullet(principal);
    inertia = FromBullet(local);
    body_->setCollisionShape(compound.get());
    ownShape_ = std::move(compound);
}

void BodyState::applySettings(float stepSeconds) {
    body_->setDamping(bulletDamping(config_.drag, stepSeconds), bulletDamping(config_.angularDrag, stepSeconds));
    body_->setLinearFactor(freeAxes(config_.constraints, FreezePositionX));
    body_->setAngularFactor(freeAxes(config_.constraints, FreezeRotationX));
    body_->setFriction(kFriction);
    const bool ball = parts_.size() == 1 && dynamic_cast<const SphereCollider*>(&parts_.front()->collider());
    body_->setRollingFriction(ball ? kRollingFriction : 0);
    body_->setSpinningFriction(ball ? kRollingFriction : 0);
    body_->setRestitution(0);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    btVector3 lo, hi;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    const float smallest = std::max(0.0f, static_cast<float>(std::min({extent.x(), extent.y(), extent.z()})));
    body_->setCcdMotionThreshold(config_.kinematic ? 0 : smallest * kCcdShare);
    body_->setCcdSweptSphereRadius(smallest * kCcdSphereShare);
}

void BodyState::Rebuild(BulletScene& scene, Vector3 gravity, float stepSeconds) {
    RemoveFromWorld(scene);
    const bool wasKinematic = built_ && config_.kinematic;
    config_ = readConfig();
    const float mass = std::max(config_.mass, kMinMass);
    Vector3 inertia;
    composeShape(mass, inertia);
    comInverse_ = Inverse(com_);
    const int flags = body_->getCollisionFlags();
    if (config_.kinematic) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->forceActivationState(ACTIVE_TAG);
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(mass, ToBullet(inertia));
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
    }
    body_->updateInertiaTensor();
    applySettings(stepSeconds);
    ApplyGravity(gravity);
    RememberPose();
    body_->setCenterOfMassTransform(ToBullet(Compose(lastPose_, com_)));
    if (!built_) {
        body_->setLinearVelocity(ToBullet(rb_->pendingVelocity_));
        body_->setAngularVelocity(ToBullet(rb_->pendingAngularVelocity_));
    } else if (wasKinematic && !config_.kinematic) {
        // A body let go starts at rest; the follow velocity of its last kinematic step is no throw.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    const int group = config_.kinematic ? BulletScene::kKinematicGroup : BulletScene::kDynamicGroup;
    // A body without colliders (a ragdoll part at rest, its colliders off) touches nothing: it forms
    // no pairs, so it neither costs the broadphase pairs nor keeps a kinematic wake on its neighbours.
    scene.world().addRigidBody(body_.get(), group, parts_.empty() ? 0 : BulletScene::MaskFor(group));
    inWorld_ = true;
    body_->setUserIndex2(parts_.size() == 1 ? static_cast<int>(parts_.front()->slot()) : ColliderShape::kNoSlot);
    built_ = true;
    dirty_ = false;
}

void BodyState::ApplyGravity(Vector3 gravity) {
    body_->setGravity(config_.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    if (!config_.kinematic && inWorld_) body_->activate(true);
}

Pose BodyState::ObjectPose() const {
    return Compose(PoseFromBullet(body_->getCenterOfMassTransform()), comInverse_);
}

bool BodyState::followPose() {
    const Transform& t = *transform_;
    const std::uint64_t stamp = t.worldStamp();
    if (stamp == poseStamp_) return false;
    poseStamp_ = stamp;
    const Pose now = WorldPose(t);
    if (now == lastPose_) return false;
    lastPose_ = now;
    return true;
}

// A kinematic body that did not move since the last step sleeps, at rest: it no longer keeps the
// bodies whose bounds it touches awake, and the step skips it. Moving wakes it again.
void BodyState::restKinematic() {
    if (body_->getActivationState() == ISLAND_SLEEPING) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void BodyState::ApplyInert() {
    const bool was = inert_;
    inert_ = pendingInert_ && config_.kinematic;
    // Woken from inert, it starts from where it stands: its follow velocity is worked out from here.
    if (was && !inert_ && inWorld_) body_->activate(true);
}

void BodyState::SyncFromTransform(bool beforeStep) {
    const bool moved = followPose();
    if (config_.kinematic && beforeStep) {
        if (inert_ || (!moved && !movedSinceStep_)) restKinematic();
        movedSinceStep_ = false;
    } else if (moved) {
        movedSinceStep_ = true;
    }
    if (!moved) return;
    const btTransform target = ToBullet(Compose(lastPose_, com_));
    if (config_.kinematic) {
        // Only the current pose: the step derives the follow velocity from the previous one. An
        // inert body has no use for one and stays asleep where it was put.
        body_->setWorldTransform(target);
        if (inert_)
            body_->setInterpolationWorldTransform(target);
        else
            body_->activate(true);
    } else {
        body_->setCenterOfMassTransform(target);
        body_->activate(true);
    }
}

bool BodyState::WriteBack() {
    if (config_.kinematic || !body_->isActive()) return false;
    const Pose p = ObjectPose();
    Transform& t = *transform_;
    t.position(p.position);
    t.rotation(p.rotation);
    return true;
}

void BodyState::RememberPose() {
    const Transform& t = *transform_;
    lastPose_ = WorldPose(t);
    poseStamp_ = t.worldStamp();
}

void BodyState::RecordVelocity() { preStepVelocity_ = FromBullet(body_->getLinearVelocity()); }

}  // namespace roomie
