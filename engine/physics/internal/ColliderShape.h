#pragma once
// Internal to engine/physics: one registered collider's Bullet shape. A part of a body lives in that
// body's shape; a static collider or a trigger (even one on a body) has a collision object of its own
// that follows the collider's transform.
#include <cstdint>
#include <memory>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/ColliderGeometry.h"

class btCollisionShape;
class btCollisionObject;

namespace roomie {

class BulletScene;
class BodyState;
class Collider;
class RigidBody;
class Transform;

class alignas(64) ColliderShape {
public:
    explicit ColliderShape(Collider& collider);
    ~ColliderShape();
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    // The collider behind a part that a Bullet query or contact reported, or null.
    static ColliderShape* Resolve(const btCollisionObject* object, int partIndex);
    // Bullet's objects carry, as their second user index, the handle slot of the one solid collider
    // they are made of: kNoSlot for a trigger, a body of several parts or none.
    static constexpr int kNoSlot = -1;
    static int SoleSlot(const btCollisionObject& object);

    Collider& collider() const { return *collider_; }
    // The collider's handle slot: pairs are put in this order, the same in every run.
    std::uint32_t slot() const { return slot_; }
    BodyState* body() const { return body_; }
    RigidBody* attachedRigidbody() const;
    bool trigger() const { return trigger_; }
    bool placed() const { return placed_; }
    bool inCompound() const { return body_ && !trigger_; }
    // Where the shape sits in its body's object frame (a compound part).
    const Pose& localPose() const { return local_; }
    const ColliderGeometry& geometry() const { return geometry_; }
    btCollisionShape* shape() const { return shape_.get(); }
    btCollisionObject* standaloneObject() const { return object_.get(); }

    // Puts the collider into `body` (null: static) as a trigger or not; forgets the old placement.
    void Place(BodyState* body, bool trigger, BulletScene& scene);
    void Unplace(BulletScene& scene);
    // Re-reads size and scale (and the pose within the body); true when they changed, which leaves
    // the shape waiting for Rebuild.
    bool Refresh();
    bool needsRebuild() const { return !built_; }
    // Builds the shape from the last Refresh; a standalone object is (re)added to the world.
    void Rebuild(BulletScene& scene);
    // Moves a standalone object to the collider's transform; true when it moved.
    bool SyncStandalone(BulletScene& scene);

private:
    void buildShape();
    void removeStandalone(BulletScene& scene);
    void addStandalone(BulletScene& scene);
    Pose standaloneWorldPose() const;

    // What the per-step checks read comes first, in the first two cache lines; the transform is
    // kept here so they read this object alone, not the collider and its owner.
    Collider* collider_;
    const Transform* transform_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    BodyState* body_ = nullptr;
    // The lossy scale and, for a part on an object below its body's, the pose under the body
    // object: good while the transform's world stamp is frameStamp_ (0: not worked out for this
    // placement).
    std::uint64_t frameStamp_ = 0;
    std::uint32_t slot_;
    bool trigger_ = false;
    bool placed_ = false;
    bool built_ = false;
    bool belowBody_ = false;  // a part on an object below its body's; set by Place
    Vector3 scale_{1, 1, 1};
    ColliderGeometry geometry_;
    Vector3 offset_{0, 0, 0};  // the scaled centre in the collider object's frame
    Pose local_;               // in the body object's frame, for compound parts
    Pose under_;
    Pose placedAt_;            // last world pose of the standalone object
    std::uint64_t placedStamp_ = 0;  // the transform's world stamp when placedAt_ was checked
};

}  // namespace roomie
