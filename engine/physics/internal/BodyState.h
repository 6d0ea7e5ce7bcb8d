#pragma once
// Internal to engine/physics: one registered rigid body's Bullet body. Its shape is built from its
// compound parts; the Bullet body sits at the centre of mass, `centerOfMass` away from the object's
// origin. The Bullet body object lives as long as the registration, so joints can point at it.
#include <memory>
#include <vector>

#include "engine/physics/internal/BulletMath.h"

class btRigidBody;
class btCollisionShape;

namespace roomie {

class BulletScene;
class ColliderShape;
class RigidBody;
class Transform;

class alignas(64) BodyState {
public:
    static constexpr int kBodyTag = 1;  // user index of a body's collision object

    explicit BodyState(RigidBody& body);
    ~BodyState();
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    RigidBody& rigidBody() const { return *rb_; }
    btRigidBody& bullet() const { return *body_; }
    std::vector<ColliderShape*>& parts() { return parts_; }
    ColliderShape* PartAt(int index) const;
    int partCount() const { return static_cast<int>(parts_.size()); }
    bool kinematic() const { return config_.kinematic; }
    bool inWorld() const { return inWorld_; }
    const Pose& centerOfMass() const { return com_; }
    int depth() const { return depth_; }
    void depth(int d) { depth_ = d; }

    void MarkDirty() { dirty_ = true; }
    // A kinematic body without colliders that no working joint ties to a simulated body touches
    // nothing and moves nothing: it follows its transform asleep, its bounds and follow velocity left
    // alone. Set by the world each step: Inert(candidate) for every body, Inert(false) for the
    // bodies of every working joint, then ApplyInert().
    void Inert(bool inert) { pendingInert_ = inert; }
    void ApplyInert();
    // True when parts or settings changed since the last build.
    bool NeedsRebuild() const;
    void RemoveFromWorld(BulletScene& scene);
    // Rebuilds shape, mass and settings from the parts and the RigidBody, placed at its transform.
    void Rebuild(BulletScene& scene, Vector3 gravity, float stepSeconds);
    void ApplyGravity(Vector3 gravity);

    // Kinematic bodies follow their transform; a simulated body whose transform was moved by someone
    // else jumps there. Before a step (not before a query) a kinematic body that has not moved since
    // the last step is put to rest.
    void SyncFromTransform(bool beforeStep);
    // After a step: a simulated, awake body writes its pose to the transform; true when it did.
    bool WriteBack();
    // Notes the transform's pose as the one the body last wrote.
    void RememberPose();
    // Below another body's object, so its pose changes when that body writes.
    bool nested() const { return nested_; }
    void nested(bool n) { nested_ = n; }
    Pose ObjectPose() const;
    Vector3 preStepVelocity() const { return preStepVelocity_; }
    void RecordVelocity();

private:
    struct Config {
        float mass = 1;
        bool kinematic = false;
        bool useGravity = true;
        float drag = 0;
        float angularDrag = 0;
        int constraints = 0;
        bool operator==(const Config&) const = default;
    };
    Config readConfig() const;
    void composeShape(float mass, Vector3& inertia);
    void applySettings(float stepSeconds);
    // Reads the transform's pose into lastPose_; true when it moved.
    bool followPose();
    void restKinematic();

    // What the per-step passes read comes first, in the first two cache lines.
    RigidBody* rb_;
    Transform* transform_;  // the body object's, kept here so per-step work reads this object alone
    std::unique_ptr<btRigidBody> body_;
    // The transform's world stamp when lastPose_ was read: while it stands, so does the pose.
    std::uint64_t poseStamp_ = 0;
    Config config_;
    bool built_ = false;
    bool dirty_ = true;
    bool inWorld_ = false;
    bool inert_ = false;
    bool movedSinceStep_ = false;  // followed a move between steps (for a query)
    bool nested_ = false;
    Pose lastPose_;    // object pose as last written or followed
    Pose comInverse_;  // the object's origin seen from the centre of mass
    Vector3 preStepVelocity_{0, 0, 0};
    Pose com_;
    bool pendingInert_ = false;
    int depth_ = 0;  // ancestors in the tree; parents write their pose first
    std::unique_ptr<btCollisionShape> ownShape_;  // a compound or an empty shape; parts own theirs
    std::vector<ColliderShape*> parts_;
};

}  // namespace roomie
