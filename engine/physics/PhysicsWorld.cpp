/*
 * Keeps Bullet's bodies, shapes and constraints in line with the scene's components and
 * transforms. Registering a part only creates its record and raises a flag; reconcile later places
 * colliders, rebuilds bodies and then joints, each stage relying on the one before. A fixed step
 * reconciles, syncs, steps Bullet, writes poses back and then sends contact hooks. Queries do the
 * same reconcile and sync, but without stepping. Components hold raw pointers to records owned by
 * the lists in Impl, so each pointer is nulled when its record goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/internal/JointLink.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/RigidBody.h"

namespace roomie {
namespace {

constexpr float kMaxRayDistance = 1e5f;  // metres; an unlimited ray stops here
constexpr float kFallbackStep = 0.02f;   // seconds per physics step outside a running world

// Frees the record as well as removing it, so the caller first takes it out of Bullet and clears
// the component's pointer to it.
template <class T>
void eraseOne(std::vector<std::unique_ptr<T>>& list, const T* item) {
    std::erase_if(list, [&](const std::unique_ptr<T>& p) { return p.get() == item; });
}

// Counts the ancestors: a root gives 0, its grandchild 2.
int depthOf(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

struct PhysicsWorld::Impl {
    // Declared first so that it is destroyed last, after the records that have objects in it.
    BulletScene scene;
    std::vector<std::unique_ptr<ColliderShape>> colliders;  // in registration order
    std::vector<std::unique_ptr<BodyState>> bodies;         // parents before children
    std::vector<std::unique_ptr<JointLink>> joints;
    // Kept between steps so that its capacity is reused.
    std::vector<ColliderShape*> triggerScratch;
    ContactTracker contacts;
    PointerEvents pointer;
    Vector3 gravity = kDefaultGravity;
    // Raised when any part registers and when a collider or body leaves; makes the next reconcile
    // look up every owner and refill the part lists.
    bool structureDirty = true;
    bool inertStale = true;   // a joint went away: which bodies are inert is asked again
    bool boundsStale = false;  // bodies moved in a step since the broadphase last saw them
    std::uint64_t seenTree = 0;  // SceneObject::treeVersion() at the last reconcile
    // Frame of the last full sync for queries; -1 lets frame 0 count as not yet synced.
    long long syncedFrame = -1;

    ~Impl();
    float stepSeconds() const;
    BodyState* ownerOf(const Collider& c) const;
    static bool hasBodyAbove(const SceneObject& o);
    void reconcile();
    bool placeColliders(bool treeChanged);
    // Each true when a body or joint was built or taken down: which bodies are inert changes only then.
    bool rebuildChangedBodies(bool membershipChanged);
    bool rebuildJoints();
    void markInertBodies();
    void syncFromTransforms(bool beforeStep);
    void writeBack();
    void prepareQueries();
    void refreshBounds();
    std::optional<RaycastHit> hitFrom(const BulletScene::RayHit& h, const Ray& ray) const;
};

// Constraints come out first, while the bodies they tie still exist. Components may outlive this
// system, and a pointer left set would both dangle and make a later Register return early.
PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints) {
        j->Destroy(scene);
        j->joint().link_ = nullptr;
    }
    for (auto& c : colliders) {
        c->Unplace(scene);
        c->collider().shape_ = nullptr;
    }
    for (auto& b : bodies) {
        b->RemoveFromWorld(scene);
        b->rigidBody().state_ = nullptr;
    }
}

float PhysicsWorld::Impl::stepSeconds() const {
    World* w = World::CurrentOrNull();
    return w ? w->time().fixedDeltaTime : kFallbackStep;
}

// Finds the nearest registered body, starting at the collider's own object. A collider two levels
// below a body belongs to it unless its own object or the one between has a registered body too.
BodyState* PhysicsWorld::Impl::ownerOf(const Collider& c) const {
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        for (int i = 0; i < o->behaviourCount(); ++i)
            if (auto* rb = dynamic_cast<RigidBody*>(o->behaviour(i)); rb && rb->state_) return rb->state_;
    return nullptr;
}

bool PhysicsWorld::Impl::hasBodyAbove(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (const RigidBody* rb = p->GetComponent<RigidBody>(); rb && rb->state_) return true;
    return false;
}

// Puts each collider with the body it belongs to now; true when any body's set of parts changed.
// Owners are looked up again only when objects moved in the tree or parts came or went.
bool PhysicsWorld::Impl::placeColliders(bool treeChanged) {
    bool membershipChanged = false;
    for (auto& cs : colliders) {
        // An unplaced collider is always looked up, since its last body may have been unregistered
        // with the tree unchanged.
        BodyState* owner = treeChanged || !cs->placed() ? ownerOf(cs->collider()) : cs->body();
        const bool trigger = cs->collider().isTrigger;
        if (!cs->placed() || owner != cs->body() || trigger != cs->trigger()) {
            // Both sides of a move need a rebuild: the old body is marked before Place changes
            // what body() returns, the new one after it.
            if (cs->inCompound()) cs->body()->MarkDirty();
            membershipChanged = membershipChanged || cs->inCompound() || (owner && !trigger);
            cs->Place(owner, trigger, scene);
            if (cs->inCompound()) owner->MarkDirty();
        }
        // Refresh stands first in the test so that it also runs for colliders outside a compound.
        if (cs->Refresh() && cs->inCompound()) cs->body()->MarkDirty();
    }
    return membershipChanged;
}

bool PhysicsWorld::Impl::rebuildChangedBodies(bool membershipChanged) {
    if (membershipChanged) {
        // The lists are refilled from nothing in registration order, so no entry can remain for a
        // collider that moved or left.
        for (auto& b : bodies) b->parts().clear();
        for (auto& cs : colliders)
            if (cs->inCompound()) cs->body()->parts().push_back(cs.get());
    }
    std::vector<BodyState*> rebuild;
    for (auto& b : bodies)
        if (b->NeedsRebuild()) {
            // All the changed bodies leave the world before any is built again, which the shape
            // replacement below depends on.
            b->RemoveFromWorld(scene);
            rebuild.push_back(b.get());
        }
    // Shapes are replaced only while no body in the world holds them: a changed part marked its
    // body, which left the world above.
    for (auto& cs : colliders)
        if (cs->needsRebuild()) cs->Rebuild(scene);
    const float dt = stepSeconds();
    for (BodyState* b : rebuild) b->Rebuild(scene, gravity, dt);
    // A joint on a rebuilt body is taken down here, so rebuildJoints finds it unbuilt and makes it
    // anew. The link keeps its frames, so the joint still holds the earlier relative pose unless
    // its settings changed.
    if (!rebuild.empty()) {
        for (auto& j : joints)
            if (std::any_of(rebuild.begin(), rebuild.end(), [&](BodyState* b) { return j->Uses(b); })) j->Destroy(scene);
    }
    return membershipChanged || !rebuild.empty();
}

bool PhysicsWorld::Impl::rebuildJoints() {
    bool changed = false;
    for (auto& link : joints) {
        const bool was = link->built();
        Joint& j = link->joint();
        RigidBody* own = j.GetComponent<RigidBody>();
        // The flag on the link limits this to one warning per registration, as the check runs on
        // every reconcile.
        if (!own && !link->warned()) {
            Log::Warning("the joint on '" + j.object().path() + "' holds nothing: its object has no rigid body");
            link->warned(true);
        }
        BodyState* a = own ? own->state_ : nullptr;
        RigidBody* other = j.connectedBody.get();
        BodyState* b = other ? other->state_ : nullptr;
        // With no connected body the joint ties to the world. One that is set but unregistered or
        // out of the world takes the joint down until it is back, and a body cannot be joined to
        // itself.
        const bool ready = a && a->inWorld() && (!other || (b && b->inWorld())) && a != b;
        if (!ready) {
            link->Destroy(scene);
        } else if (link->NeedsBuild(a, b)) {
            link->Build(scene, *a, b);
            // Rebuilding a joint that was already built leaves built() the same, so the comparison
            // below would miss it.
            changed = true;
        }
        changed = changed || link->built() != was;
    }
    return changed;
}

// Starts from every kinematic body without parts as inert, then clears the mark on those a working
// joint uses, and applies the result only at the end. A bare kinematic body that a simulated limb
// hangs from therefore stays active and never passes through an inert state in between.
void PhysicsWorld::Impl::markInertBodies() {
    for (auto& b : bodies) b->Inert(b->kinematic() && b->partCount() == 0);
    for (auto& j : joints)
        if (j->working()) {
            if (BodyState* a = j->bodyA()) a->Inert(false);
            if (BodyState* b = j->bodyB()) b->Inert(false);
        }
    for (auto& b : bodies) b->ApplyInert();
}

void PhysicsWorld::Impl::reconcile() {
    const bool treeChanged = structureDirty || SceneObject::treeVersion() != seenTree;
    const bool membershipChanged = placeColliders(treeChanged);
    // A dirty structure forces the part lists to be refilled even if no collider changed its body.
    const bool bodiesChanged = rebuildChangedBodies(membershipChanged || structureDirty);
    const bool jointsChanged = rebuildJoints();
    if (bodiesChanged || jointsChanged || inertStale) markInertBodies();
    inertStale = false;
    // Depths and nesting can change only with the tree or the set of bodies. Sorting by depth
    // gives writeBack its parents-first order, and the stable sort keeps bodies of equal depth in
    // their earlier order.
    if (treeChanged) {
        bool sorted = true;
        for (auto& b : bodies) {
            const int d = depthOf(b->rigidBody().object());
            if (d != b->depth()) sorted = false;
            b->depth(d);
            b->nested(hasBodyAbove(b->rigidBody().object()));
        }
        if (!sorted)
            std::stable_sort(bodies.begin(), bodies.end(), [](const auto& x, const auto& y) { return x->depth() < y->depth(); });
    }
    seenTree = SceneObject::treeVersion();
    structureDirty = false;
}

// Called with true before a step and with false for queries, which must not overwrite the
// velocities recorded for collisions.
void PhysicsWorld::Impl::syncFromTransforms(bool beforeStep) {
    for (auto& cs : colliders) cs->SyncStandalone(scene);
    for (auto& b : bodies) {
        b->SyncFromTransform(beforeStep);
        if (beforeStep) b->RecordVelocity();  // for the collisions' relative velocity
    }
}

void PhysicsWorld::Impl::writeBack() {
    // Parents first: a child's write is the last word on it. Only writes moved transforms since the
    // sync before the step: the rest still hold their pose. A body with no body above it keeps what
    // it wrote, so it notes its pose while its lines are still in the cache; a nested one waits for
    // every write above it.
    bool anyNested = false;
    for (auto& b : bodies) {
        const bool w = b->WriteBack();
        if (b->nested())
            anyNested = true;
        else if (w)
            b->RememberPose();
    }
    if (anyNested)
        for (auto& b : bodies)
            if (b->nested()) b->RememberPose();
    // A trigger is a separate Bullet object even when it belongs to a body, so the step did not
    // carry it along; it takes the pose just written before triggers are tested.
    for (auto& cs : colliders)
        if (cs->trigger() && cs->body()) cs->SyncStandalone(scene);
}

void PhysicsWorld::Impl::prepareQueries() {
    World* w = World::CurrentOrNull();
    const long long frame = w ? w->time().frameCount : 0;
    // Later queries in a frame reuse the first one's sync. An object moved by its transform
    // between two raycasts is still hit at its old place, unless a registration has made the
    // structure dirty.
    if (!structureDirty && frame == syncedFrame) {
        if (boundsStale) refreshBounds();
        return;
    }
    reconcile();
    syncFromTransforms(false);
    refreshBounds();
    syncedFrame = frame;
}

// A step leaves the broadphase with the bounds from before its moves; only queries and trigger tests
// need them current, so the refresh waits for one of those.
void PhysicsWorld::Impl::refreshBounds() {
    scene.RefreshBounds();
    boundsStale = false;
}

// Gives nothing when the Bullet part no longer resolves to a collider; RaycastAll then leaves that
// hit out.
std::optional<RaycastHit> PhysicsWorld::Impl::hitFrom(const BulletScene::RayHit& h, const Ray& ray) const {
    ColliderShape* cs = ColliderShape::Resolve(h.part.object, h.part.index);
    if (!cs) return std::nullopt;
    RaycastHit hit;
    hit.collider = &cs->collider();
    hit.rigidbody = cs->attachedRigidbody();
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = glm::length(h.point - ray.origin);
    return hit;
}

// ---- the system --------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // Parts that woke before the system was added join now.
    if (World* w = World::CurrentOrNull())
        for (SceneObject* o : w->AllObjects(false))
            for (int i = 0; i < o->behaviourCount(); ++i) {
                Behaviour* b = o->behaviour(i);
                // Disabled parts are skipped here because they register themselves once enabled.
                if (!b->isActiveAndEnabled()) continue;
                if (auto* c = dynamic_cast<Collider*>(b)) Register(*c);
                if (auto* r = dynamic_cast<RigidBody*>(b)) Register(*r);
                if (auto* j = dynamic_cast<Joint*>(b)) Register(*j);
            }
}

// Defined here, where Impl is complete, because the unique_ptr has to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

// Bodies already present get the value at once; the stored copy serves those rebuilt later.
void PhysicsWorld::gravity(Vector3 g) {
    impl_->gravity = g;
    for (auto& b : impl_->bodies) b->ApplyGravity(g);
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::Register(Collider& c) {
    // Repeated registration is harmless: the first record stays.
    if (c.shape_) return;
    impl_->colliders.push_back(std::make_unique<ColliderShape>(c));
    // The vector may move its unique_ptrs as it grows, but the record itself stays put, so this
    // pointer remains valid.
    c.shape_ = impl_->colliders.back().get();
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    ColliderShape* cs = c.shape_;
    if (!cs) return;
    // The contact records drop the collider before its shape is freed.
    impl_->contacts.Forget(c);
    if (cs->inCompound()) {
        // The body lets go of the shape before it is freed; it is rebuilt without it.
        BodyState* b = cs->body();
        b->RemoveFromWorld(impl_->scene);
        b->MarkDirty();
        std::erase(b->parts(), cs);
    }
    cs->Unplace(impl_->scene);
    c.shape_ = nullptr;
    eraseOne(impl_->colliders, cs);
    impl_->structureDirty = true;
}

void PhysicsWorld::Register(RigidBody& b) {
    if (b.state_) return;
    impl_->bodies.push_back(std::make_unique<BodyState>(b));
    b.state_ = impl_->bodies.back().get();
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(RigidBody& b) {
    BodyState* st = b.state_;
    if (!st) return;
    // Joints let go of the body first, while its Bullet object still exists.
    for (auto& j : impl_->joints)
        if (j->Uses(st)) j->Destroy(impl_->scene);
    // The velocities live in the state about to be freed, so the component keeps them.
    b.pendingVelocity_ = FromBullet(st->bullet().getLinearVelocity());
    b.pendingAngularVelocity_ = FromBullet(st->bullet().getAngularVelocity());
    st->RemoveFromWorld(impl_->scene);
    // Colliders left behind become unplaced, and the next reconcile gives them the next registered
    // body above, or none.
    for (auto& cs : impl_->colliders)
        if (cs->body() == st) cs->Unplace(impl_->scene);
    b.state_ = nullptr;
    eraseOne(impl_->bodies, st);
    impl_->structureDirty = true;
}

void PhysicsWorld::Register(Joint& j) {
    if (j.link_) return;
    impl_->joints.push_back(std::make_unique<JointLink>(j));
    j.link_ = impl_->joints.back().get();
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Joint& j) {
    JointLink* link = j.link_;
    if (!link) return;
    link->Destroy(impl_->scene);
    j.link_ = nullptr;
    eraseOne(impl_->joints, link);
    // Removing a joint changes no owners or part lists, so only the inert marks are worked out
    // again.
    impl_->inertStale = true;
}

BodyState* PhysicsWorld::Ensure(RigidBody& b) {
    if (!b.state_) return nullptr;
    // Reconciling covers the whole scene but frees no body record, so the state returned below is
    // still this body's.
    if (impl_->structureDirty || b.state_->NeedsRebuild()) impl_->reconcile();
    return b.state_;
}

void PhysicsWorld::OnFrameStart() { impl_->pointer.Update(*this); }

void PhysicsWorld::OnFixedStep(float seconds) {
    Impl& m = *impl_;
    m.reconcile();
    m.syncFromTransforms(true);
    m.scene.Step(seconds);
    m.writeBack();
    m.boundsStale = true;
    m.contacts.CollectCollisions(m.scene.dispatcher());
    m.triggerScratch.clear();
    for (auto& cs : m.colliders)
        if (cs->trigger() && cs->standaloneObject()) m.triggerScratch.push_back(cs.get());
    // With no triggers the refresh is left to the next query, if one comes.
    if (!m.triggerScratch.empty()) m.refreshBounds();
    m.contacts.CollectTriggers(m.scene, m.triggerScratch);
    // Hooks run last: game code may enable or disable parts, which changes the lists walked above.
    m.contacts.Dispatch();
}

// ---- queries -----------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers) {
    impl_->prepareQueries();
    const float length = std::min(maxDistance, kMaxRayDistance);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!(length > 0)) return std::nullopt;
    // Normalised so that the length is in world units: direction (0, 0, 2) with a distance of 5
    // ends 5 units away, not 10.
    const Vector3 dir = glm::normalize(ray.direction);
    const auto h = impl_->scene.RayClosest(ray.origin, ray.origin + dir * length, triggers == QueryTriggers::Collide);
    return h ? impl_->hitFrom(*h, ray) : std::nullopt;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) {
    impl_->prepareQueries();
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, kMaxRayDistance);
    if (!(length > 0)) return out;
    const Vector3 dir = glm::normalize(ray.direction);
    for (const auto& h : impl_->scene.RayAll(ray.origin, ray.origin + dir * length, triggers == QueryTriggers::Collide))
        if (auto hit = impl_->hitFrom(h, ray)) out.push_back(*hit);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, QueryTriggers triggers) {
    impl_->prepareQueries();
    std::vector<Collider*> out;
    if (!(radius > 0)) return out;
    btSphereShape ball(radius);
    // The probe lives on the stack and is never added to the world; it serves only this overlap
    // test.
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    std::vector<BulletScene::Part> parts;
    impl_->scene.Overlaps(probe, triggers == QueryTriggers::Collide, parts);
    for (const BulletScene::Part& p : parts)
        if (ColliderShape* cs = ColliderShape::Resolve(p.object, p.index))
            if (std::find(out.begin(), out.end(), &cs->collider()) == out.end()) out.push_back(&cs->collider());
    return out;
}

}  // namespace roomie
