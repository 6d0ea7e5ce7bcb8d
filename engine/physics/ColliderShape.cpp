#include "engine/physics/internal/ColliderShape.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace roomie {
namespace {

constexpr int kStandaloneTag = 2;        // user index of a collider's own collision object
constexpr float kMinExtent = 1e-3f;      // metres; thinner solids are thickened to this
constexpr float kBoxMargin = 0.04f;      // metres; Bullet's default rounding inside a box
constexpr float kMarginShare = 0.1f;     // a small box's margin is at most this share of its half extent
constexpr float kColliderFriction = 0.6f;        // static colliders' surface, as the bodies'

std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g) {
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            const Vector3 h = glm::max(g.halfExtents, Vector3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBullet(h));
            box->setMargin(std::min(kBoxMargin, kMarginShare * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ColliderGeometry::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, kMinExtent));
        case ColliderGeometry::Kind::Capsule: {
            const float r = std::max(g.radius, kMinExtent);
            const float cylinder = std::max(0.0f, g.height - 2 * r);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

Pose poseUnder(const Transform& t, const SceneObject& ancestor) {
    Pose p;
    t.PoseUnder(ancestor, p.position, p.rotation);
    return p;
}

}  // namespace

ColliderShape::ColliderShape(Collider& collider)
    : collider_(&collider), transform_(&collider.transform()), slot_(collider.handleId().index) {}

ColliderShape::~ColliderShape() = default;

ColliderShape* ColliderShape::Resolve(const btCollisionObject* object, int partIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kStandaloneTag) return static_cast<ColliderShape*>(object->getUserPointer());
    if (object->getUserIndex() == BodyState::kBodyTag)
        return static_cast<BodyState*>(object->getUserPointer())->PartAt(partIndex);
    return nullptr;
}

int ColliderShape::SoleSlot(const btCollisionObject& object) { return object.getUserIndex2(); }

RigidBody* ColliderShape::attachedRigidbody() const { return body_ ? &body_->rigidBody() : nullptr; }

void ColliderShape::Place(BodyState* body, bool trigger, BulletScene& scene) {
    removeStandalone(scene);
    body_ = body;
    trigger_ = trigger;
    placed_ = true;
    built_ = false;
    frameStamp_ = 0;
    belowBody_ = inCompound() && &body->rigidBody().object() != &collider_->object();
}

void ColliderShape::Unplace(BulletScene& scene) {
    removeStandalone(scene);
    body_ = nullptr;
    placed_ = false;
    built_ = false;
    belowBody_ = false;
}

bool ColliderShape::Refresh() {
    const Transform& t = *transform_;
    const std::uint64_t stamp = t.worldStamp();
    if (stamp != frameStamp_) {
        // The scale and the pose under the body change only with the transforms above.
        frameStamp_ = stamp;
        scale_ = t.lossyScale();
        if (belowBody_) under_ = poseUnder(t, body_->rigidBody().object());
    }
    const ColliderGeometry g = collider_->geometry(scale_);
    const Vector3 offset = collider_->center * scale_;
    Pose local{offset, Quaternion(1, 0, 0, 0)};
    if (belowBody_) local = Compose(under_, local);
    const bool changed = !(g == geometry_) || offset != offset_ || !(local == local_);
    geometry_ = g;
    offset_ = offset;
    local_ = local;
    if (changed) built_ = false;
    return changed || !built_;
}

void ColliderShape::Rebuild(BulletScene& scene) {
    removeStandalone(scene);
    buildShape();
    built_ = true;
    if (!inCompound()) addStandalone(scene);
}

void ColliderShape::buildShape() { shape_ = makeShape(geometry_); }

Pose ColliderShape::standaloneWorldPose() const {
    return Compose(WorldPose(*transform_), Pose{offset_, Quaternion(1, 0, 0, 0)});
}

void ColliderShape::addStandalone(BulletScene& scene) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(this);
    object_->setUserIndex(kStandaloneTag);
    object_->setUserIndex2(trigger_ ? kNoSlot : static_cast<int>(slot_));
    object_->setFriction(kColliderFriction);
    placedAt_ = standaloneWorldPose();
    placedStamp_ = transform_->worldStamp();
    object_->setWorldTransform(ToBullet(placedAt_));
    int group = BulletScene::kStaticGroup;
    if (trigger_) {
        group = BulletScene::kTriggerGroup;
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    scene.world().addCollisionObject(object_.get(), group, BulletScene::MaskFor(group));
    // Asleep like Bullet's own static bodies: pairs with resting bodies are skipped and the bounds
    // left alone until it moves (see SyncStandalone). The world adds an object with its bare
    // bounds; the step widens them by the contact margin, so that is done here once.
    scene.world().updateSingleAabb(object_.get());
    object_->setActivationState(ISLAND_SLEEPING);
}

void ColliderShape::removeStandalone(BulletScene& scene) {
    if (!object_) return;
    scene.world().removeCollisionObject(object_.get());
    object_.reset();
}

bool ColliderShape::SyncStandalone(BulletScene& scene) {
    if (!object_) return false;
    const std::uint64_t stamp = transform_->worldStamp();
    const bool still = stamp == placedStamp_;
    placedStamp_ = stamp;
    const Pose now = still ? placedAt_ : standaloneWorldPose();
    if (now == placedAt_) {
        object_->setActivationState(ISLAND_SLEEPING);
        return false;
    }
    placedAt_ = now;
    object_->setWorldTransform(ToBullet(now));
    scene.world().updateSingleAabb(object_.get());
    // Awake for the step after a move, so that its contacts with resting bodies are found again.
    object_->setActivationState(ACTIVE_TAG);
    return true;
}

}  // namespace roomie
