/*
 * Runs one Bullet dynamics world and answers ray and overlap queries against it. Bullet lets two
 * objects meet only when each one's mask holds the other's group, so MaskFor and queryMask have to
 * agree with each other. A query hands Bullet a callback that collects results as parts, meaning
 * an object plus an index within its shape. The ray methods then work out the hit points from the
 * fractions. The world keeps plain pointers to the configuration, dispatcher, broadphase and
 * solver, so these must outlive it.
 */
#include "engine/physics/internal/BulletScene.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BulletMath.h"

namespace roomie {
namespace {

constexpr int kSolverIterations = 10;  // sequential impulse passes per step; ragdolls hold together at 10
// Contact manifolds and pair algorithms kept in pools (Bullet's default is 4,096 of each, 4.4 MB
// written through at start). A scene uses tens (33 at most in minutes of random play through every
// scene); beyond the pool Bullet takes them from the heap (a pile of 200 bodies, a few hundred more).
constexpr int kPooledManifolds = 256;
constexpr int kPooledAlgorithms = 256;

btDefaultCollisionConstructionInfo pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return info;
}

int partOf(const btCollisionWorld::LocalRayResult& r) {
    // A compound shape reports its part as the "triangle index" of the local shape info.
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

Vector3 worldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    // A local normal is turned by the object's basis alone, since a direction must not pick up the
    // translation.
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return glm::normalize(FromBullet(n));
}

class ClosestPartCallback : public btCollisionWorld::RayResultCallback {
public:
    BulletScene::RayHit hit;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet passes over hits beyond this fraction, so each accepted hit can overwrite the
        // last and the closest one remains.
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() tests this pointer, so without it RayClosest would report a miss.
        m_collisionObject = r.m_collisionObject;
        hit.part = {r.m_collisionObject, partOf(r)};
        hit.normal = worldNormal(r, normalInWorldSpace);
        hit.fraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

class AllPartsCallback : public btCollisionWorld::RayResultCallback {
public:
    std::vector<BulletScene::RayHit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_collisionObject = r.m_collisionObject;
        hits.push_back({{r.m_collisionObject, partOf(r)}, {}, worldNormal(r, normalInWorldSpace), r.m_hitFraction});
        return m_closestHitFraction;  // keep going: every hit counts
    }
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& probe, std::vector<BulletScene::Part>& out) : probe_(probe), out_(out) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;  // near but apart
        // Bullet may give the pair in either order, so the probe is told by its address and the
        // other side is the part found.
        const bool firstIsProbe = w0->getCollisionObject() == &probe_;
        const BulletScene::Part part = firstIsProbe ? BulletScene::Part{w1->getCollisionObject(), index1}
                                                    : BulletScene::Part{w0->getCollisionObject(), index0};
        // One pair of parts can yield several contact points, but is listed once.
        if (std::find(out_.begin(), out_.end(), part) == out_.end()) out_.push_back(part);
        return 0;
    }

private:
    const btCollisionObject& probe_;
    std::vector<BulletScene::Part>& out_;
};

}  // namespace

// Static and kinematic objects leave each other out, as contacts move neither. Triggers accept
// queries only, so a step makes no contacts for them. An unknown group gets 0 and meets nothing.
int BulletScene::MaskFor(int group) {
    switch (group) {
        case kDynamicGroup:
            return kDynamicGroup | kStaticGroup | kKinematicGroup | kQueryGroup;
        case kStaticGroup:
        case kKinematicGroup:
            return kDynamicGroup | kQueryGroup;
        case kTriggerGroup:
            return kQueryGroup;
        default:
            return 0;
    }
}

int BulletScene::queryMask(bool triggers) {
    return kDynamicGroup | kStaticGroup | kKinematicGroup | (triggers ? kTriggerGroup : 0);
}

BulletScene::BulletScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(pools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    // Bodies carry their own gravity (see BodyState); sleeping and static bounds are refreshed on move.
    world_->setGravity(btVector3(0, 0, 0));
    // Bounds of sleeping objects are not recomputed in each step, so code that moves one has to
    // update its bounds itself.
    world_->setForceUpdateAllAabbs(false);
    world_->getSolverInfo().m_numIterations = kSolverIterations;
}

BulletScene::~BulletScene() = default;

// With zero substeps Bullet takes `seconds` as a single step of that length and carries no
// remainder into the next call.
void BulletScene::Step(float seconds) {
    // No sub-stepping: the engine already runs fixed steps.
    world_->stepSimulation(seconds, 0, seconds);
}

// Covers active objects only, because forced updates are off; a sleeping object moved by hand
// keeps its old bounds here.
void BulletScene::RefreshBounds() { world_->updateAabbs(); }

std::optional<BulletScene::RayHit> BulletScene::RayClosest(Vector3 from, Vector3 to, bool triggers) const {
    ClosestPartCallback cb;
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = queryMask(triggers);
    world_->rayTest(ToBullet(from), ToBullet(to), cb);
    if (!cb.hasHit()) return std::nullopt;
    // A fraction of 0.25 on a ray from (0, 0, 0) to (8, 0, 0) gives the point (2, 0, 0).
    cb.hit.point = from + (to - from) * cb.hit.fraction;
    return cb.hit;
}

std::vector<BulletScene::RayHit> BulletScene::RayAll(Vector3 from, Vector3 to, bool triggers) const {
    AllPartsCallback cb;
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = queryMask(triggers);
    world_->rayTest(ToBullet(from), ToBullet(to), cb);
    for (RayHit& h : cb.hits) h.point = from + (to - from) * h.fraction;
    // Bullet reports hits in no order of distance, so they are sorted near to far. A compound
    // object can appear once for each part hit.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
    return std::move(cb.hits);
}

void BulletScene::Overlaps(btCollisionObject& probe, bool triggers, std::vector<Part>& out) const {
    out.clear();
    OverlapCallback cb(probe, out);
    // The callback's group and mask do the filtering here, not the probe's own, so a trigger can
    // find bodies although its own mask accepts only queries.
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = queryMask(triggers);
    world_->contactTest(&probe, cb);
}

}  // namespace roomie
