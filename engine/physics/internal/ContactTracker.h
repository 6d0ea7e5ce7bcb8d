#pragma once
// Internal to engine/physics: turns the contacts of a physics step into collision-begin and trigger
// enter/exit hooks. Events are gathered first and delivered afterwards, so hooks may change the
// world (destroy, disable, cast rays) without disturbing the walk. Hooks come in a fixed order (that
// of the contacts and of the triggers' registration), so a replayed session hears them alike.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/PairTable.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace roomie {

class Behaviour;
class Collider;
class ColliderShape;

class ContactTracker {
public:
    // Reads the step's contact manifolds; queues a begin for each pair that starts touching.
    void CollectCollisions(btCollisionDispatcher& dispatcher);
    // Tests each trigger against the world; queues enters and exits.
    void CollectTriggers(BulletScene& scene, const std::vector<ColliderShape*>& triggers);
    // Drops every pair with this collider, without hooks (it is leaving the world).
    void Forget(const Collider& collider);
    // Calls the queued hooks on the behaviours of both sides.
    void Dispatch();

private:
    struct PairKey {  // a trigger and what is in it
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool operator==(const PairKey&) const = default;
    };
    struct Touching {  // one step's contacts of a pair, seen from `a`
        ColliderShape* sa = nullptr;
        ColliderShape* sb = nullptr;
        Vector3 impulse{0, 0, 0};
        Vector3 point{0, 0, 0};
        Vector3 normal{0, 1, 0};
        int count = 0;
        bool pressing = false;  // in contact, or about to be and pushed apart this step
        bool contact = false;   // in contact at the start of the step
    };
    struct CollisionEvent {
        Ref<Collider> a, b;
        Touching contact;
        Vector3 relativeVelocity{0, 0, 0};  // b's minus a's
    };
    // Small, so a resting heap's hundreds of pairs stay in the cache: a waiting begin is kept aside.
    struct PairState {
        unsigned long long seenStep = 0;
        bool touching = false;
        bool pending = false;  // a begin waiting for the rest of its impulse, in waiting_
    };
    struct TriggerEvent {
        Ref<Collider> a, b;
        bool enter = true;
    };

    // Two colliders' handle slots, lower first; swapped when y came first.
    static SlotPair ordered(std::uint32_t x, std::uint32_t y, bool& swapped);
    bool stillTouching(const btPersistentManifold& m);
    static void addPoint(Touching& t, bool swapped, ColliderShape& sa, ColliderShape& sb, Vector3 impulseOnA,
                         Vector3 point, Vector3 normalOnA, float distance, float impulse);
    // The behaviours that hear about the collider, into receivers_.
    void gatherReceivers(Collider& c);
    void deliverCollision(const CollisionEvent& e, bool fromA);
    void deliverTrigger(const TriggerEvent& e, bool toA);

    static bool contains(const std::vector<PairKey>& pairs, const PairKey& k);
    // Takes the pair's waiting begin out of waiting_.
    CollisionEvent takeWaiting(const SlotPair& k);

    PairTable<PairState> collisions_;  // pairs with contact points, in the order they came
    std::vector<std::pair<SlotPair, CollisionEvent>> waiting_;  // the begins of pending pairs; a few at most
    PairTable<Touching> stepContacts_;  // in the order the manifolds list them
    std::vector<PairKey> triggers_;  // trigger first, in the order found
    std::vector<PairKey> stepTriggers_;
    std::vector<BulletScene::Part> overlapScratch_;
    std::vector<CollisionEvent> collisionEvents_;
    std::vector<TriggerEvent> triggerEvents_;
    // Buffers kept between steps, so delivering hooks allocates nothing once they have grown.
    std::vector<CollisionEvent> deliveringCollisions_;
    std::vector<TriggerEvent> deliveringTriggers_;
    std::vector<Ref<Behaviour>> receivers_;
    unsigned long long step_ = 0;
};

}  // namespace roomie
