#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace roomie {
namespace {

constexpr float kTouchDistance = 1e-3f;  // metres; contact points closer than this count as touching

Vector3 velocityOf(const ColliderShape& s) { return s.body() ? s.body()->preStepVelocity() : Vector3(0); }

}  // namespace

// Handle slots are handed out in creation order, so this order is the same in every run.
SlotPair ContactTracker::ordered(std::uint32_t x, std::uint32_t y, bool& swapped) {
    swapped = y < x;
    return swapped ? SlotPair{y, x} : SlotPair{x, y};
}

bool ContactTracker::contains(const std::vector<PairKey>& pairs, const PairKey& k) {
    for (const PairKey& p : pairs)
        if ((p.a == k.a && p.b == k.b) || (p.a == k.b && p.b == k.a)) return true;
    return false;
}

ContactTracker::CollisionEvent ContactTracker::takeWaiting(const SlotPair& k) {
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.first == k; });
    if (it == waiting_.end()) return {};  // never: a pending pair always has its begin here
    CollisionEvent e = std::move(it->second);
    waiting_.erase(it);
    return e;
}

void ContactTracker::addPoint(Touching& t, bool swapped, ColliderShape& sa, ColliderShape& sb, Vector3 impulseOnA,
                              Vector3 point, Vector3 normalOnA, float distance, float impulse) {
    if (t.count == 0) {
        t.sa = swapped ? &sb : &sa;
        t.sb = swapped ? &sa : &sb;
        t.point = point;
        t.normal = swapped ? -normalOnA : normalOnA;
    }
    t.impulse += swapped ? -impulseOnA : impulseOnA;
    t.contact = t.contact || distance <= kTouchDistance;
    t.pressing = t.pressing || distance <= kTouchDistance || impulse > 0;
    ++t.count;
}

// A pair of whole colliders that touched before and still has points needs nothing from them but
// the note that it was seen: most of a resting heap, skipped without reading its points, nor the
// colliders, whose slots Bullet's objects carry.
bool ContactTracker::stillTouching(const btPersistentManifold& m) {
    const int a = ColliderShape::SoleSlot(*m.getBody0());
    const int b = ColliderShape::SoleSlot(*m.getBody1());
    if (a == ColliderShape::kNoSlot || b == ColliderShape::kNoSlot) return false;
    bool swapped = false;
    PairState* state = collisions_.find(ordered(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), swapped));
    if (!state || !state->touching || state->pending) return false;
    state->seenStep = step_;
    return true;
}

void ContactTracker::CollectCollisions(btCollisionDispatcher& dispatcher) {
    ++step_;
    stepContacts_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (stillTouching(*m)) continue;
        // The points of a manifold mostly share their pair of parts: look it up once per run.
        const ColliderShape* lastA = nullptr;
        const ColliderShape* lastB = nullptr;
        Touching* touching = nullptr;
        bool swapped = false;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            ColliderShape* sa = ColliderShape::Resolve(m->getBody0(), p.m_index0);
            ColliderShape* sb = ColliderShape::Resolve(m->getBody1(), p.m_index1);
            if (!sa || !sb || sa->trigger() || sb->trigger()) continue;
            if (sa != lastA || sb != lastB) {
                touching = &stepContacts_[ordered(sa->slot(), sb->slot(), swapped)];
                lastA = sa;
                lastB = sb;
            }
            // The normal points from body 1 towards body 0; the impulse pushes body 0 along it.
            const Vector3 n = FromBullet(p.m_normalWorldOnB);
            const float impulse = static_cast<float>(p.getAppliedImpulse());
            addPoint(*touching, swapped, *sa, *sb, n * impulse, FromBullet(p.getPositionWorldOnB()), n, p.getDistance(),
                     impulse);
        }
    }
    for (const auto& [key, t] : stepContacts_.entries()) {
        PairState& state = collisions_[key];
        state.seenStep = step_;
        if (state.pending) {
            // The solver stopped the approach a step early; the impact ends in this step.
            CollisionEvent begin = takeWaiting(key);
            begin.contact.impulse += t.impulse;
            state.pending = false;
            collisionEvents_.push_back(begin);
            continue;
        }
        if (!t.pressing || state.touching) continue;
        state.touching = true;
        CollisionEvent e{Ref<Collider>(&t.sa->collider()), Ref<Collider>(&t.sb->collider()), t,
                         velocityOf(*t.sb) - velocityOf(*t.sa)};
        if (t.contact) {
            collisionEvents_.push_back(e);
        } else {
            waiting_.emplace_back(key, e);
            state.pending = true;
        }
    }
    // A pair leaves once its manifold holds no point at all, so a resting contact does not flicker.
    // (A begin still waiting here bounced off within a step; rare enough to go in any order.)
    collisions_.eraseIf([this](const auto& entry) {
        if (entry.second.seenStep == step_) return false;
        if (entry.second.pending) collisionEvents_.push_back(takeWaiting(entry.first));
        return true;
    });
}

void ContactTracker::CollectTriggers(BulletScene& scene, const std::vector<ColliderShape*>& triggers) {
    stepTriggers_.clear();
    for (ColliderShape* t : triggers) {
        btCollisionObject* probe = t->standaloneObject();
        if (!probe) continue;
        scene.Overlaps(*probe, true, overlapScratch_);
        for (const BulletScene::Part& part : overlapScratch_) {
            ColliderShape* other = ColliderShape::Resolve(part.object, part.index);
            if (!other || other == t || (t->body() && other->body() == t->body())) continue;
            const PairKey k{&t->collider(), &other->collider()};
            if (!contains(stepTriggers_, k)) stepTriggers_.push_back(k);
        }
    }
    for (const PairKey& k : triggers_)
        if (!contains(stepTriggers_, k)) triggerEvents_.push_back({Ref<Collider>(k.a), Ref<Collider>(k.b), false});
    for (const PairKey& k : stepTriggers_)
        if (!contains(triggers_, k)) triggerEvents_.push_back({Ref<Collider>(k.a), Ref<Collider>(k.b), true});
    triggers_.swap(stepTriggers_);
}

void ContactTracker::Forget(const Collider& collider) {
    const auto involves = [&](const PairKey& k) { return k.a == &collider || k.b == &collider; };
    const std::uint32_t slot = collider.handleId().index;
    const auto hasSlot = [&](const SlotPair& k) { return k.a == slot || k.b == slot; };
    collisions_.eraseIf([&](const auto& entry) { return hasSlot(entry.first); });
    std::erase_if(waiting_, [&](const auto& w) { return hasSlot(w.first); });
    std::erase_if(triggers_, involves);
    std::erase_if(stepTriggers_, involves);
    stepContacts_.eraseIf([&](const auto& entry) { return hasSlot(entry.first); });
}

// The behaviours that hear about a collider: those on its object, and on its body's object when the
// collider is a part on a child. Held by reference, as hooks may destroy some of them.
void ContactTracker::gatherReceivers(Collider& c) {
    receivers_.clear();
    const auto add = [this](SceneObject& o) {
        for (int i = 0; i < o.behaviourCount(); ++i) receivers_.emplace_back(o.behaviour(i));
    };
    add(c.object());
    if (RigidBody* rb = c.attachedRigidbody(); rb && &rb->object() != &c.object()) add(rb->object());
}

void ContactTracker::deliverCollision(const CollisionEvent& e, bool fromA) {
    Collider* self = fromA ? e.a.get() : e.b.get();
    Collider* other = fromA ? e.b.get() : e.a.get();
    if (!self || !other) return;
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.impulse = fromA ? e.contact.impulse : -e.contact.impulse;
    c.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
    c.point = e.contact.point;
    c.normal = fromA ? e.contact.normal : -e.contact.normal;
    c.contactCount = e.contact.count;
    gatherReceivers(*self);
    for (const Ref<Behaviour>& r : receivers_)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) BehaviourHooks::CollisionEnter(*b, c);
}

void ContactTracker::deliverTrigger(const TriggerEvent& e, bool toA) {
    const Ref<Collider>& selfRef = toA ? e.a : e.b;
    const Ref<Collider>& otherRef = toA ? e.b : e.a;
    if (!selfRef || !otherRef) return;
    gatherReceivers(*selfRef);
    for (const Ref<Behaviour>& r : receivers_) {
        Behaviour* b = r.get();
        Collider* other = otherRef.get();
        if (!b || !b->isActiveAndEnabled() || !other) continue;
        if (e.enter)
            BehaviourHooks::TriggerEnter(*b, *other);
        else
            BehaviourHooks::TriggerExit(*b, *other);
    }
}

void ContactTracker::Dispatch() {
    // Hooks never step the world, so these buffers are not in use when a step begins.
    deliveringCollisions_.swap(collisionEvents_);
    deliveringTriggers_.swap(triggerEvents_);
    for (const CollisionEvent& e : deliveringCollisions_) {
        deliverCollision(e, true);
        deliverCollision(e, false);
    }
    for (const TriggerEvent& e : deliveringTriggers_) {
        deliverTrigger(e, true);
        deliverTrigger(e, false);
    }
    deliveringCollisions_.clear();
    deliveringTriggers_.clear();
}

}  // namespace roomie
