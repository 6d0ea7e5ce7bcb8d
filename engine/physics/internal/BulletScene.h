#pragma once
// Internal to engine/physics: the Bullet world and its queries, in engine units. Nothing here knows
// about scene objects; callers map Bullet objects back to colliders.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace roomie {

class BulletScene {
public:
    // Collision filter groups. Pairs form only where each side's group is in the other's mask.
    static constexpr int kDynamicGroup = 1 << 0;
    static constexpr int kStaticGroup = 1 << 1;
    static constexpr int kKinematicGroup = 1 << 2;
    static constexpr int kTriggerGroup = 1 << 6;  // sensed by queries only, never by the solver
    static constexpr int kQueryGroup = 1 << 7;    // ray casts, overlaps, trigger tests
    static int MaskFor(int group);

    // A collision object and, for a compound shape, the index of its part (-1 otherwise).
    struct Part {
        const btCollisionObject* object = nullptr;
        int index = -1;
        bool operator==(const Part&) const = default;
    };
    struct RayHit {
        Part part;
        Vector3 point{0, 0, 0};
        Vector3 normal{0, 1, 0};
        float fraction = 0;  // along the segment, 0 at its start
    };

    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() const { return *world_; }
    btCollisionDispatcher& dispatcher() const { return *dispatcher_; }

    // One solver step of exactly `seconds`.
    void Step(float seconds);
    // Brings every moving object's bounds up to date for queries.
    void RefreshBounds();

    std::optional<RayHit> RayClosest(Vector3 from, Vector3 to, bool triggers) const;
    // Every hit along the segment, nearest first.
    std::vector<RayHit> RayAll(Vector3 from, Vector3 to, bool triggers) const;
    // Parts that overlap `probe` (in the world or not), each once, in the order found.
    void Overlaps(btCollisionObject& probe, bool triggers, std::vector<Part>& out) const;

private:
    static int queryMask(bool triggers);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace roomie
