/*
 * Keeps a Box2D world and the scene's transforms in step. Registering a collider only records it
 * as a Part; the next fixed step finds its owner and builds its fixture, either on the Body of the
 * nearest registered Rigidbody2D or on a static body of its own. Each step then pushes moved
 * transforms into Box2D, runs the solver, writes awake dynamic bodies back and compares trigger
 * overlaps with those of the step before to call the hooks. Remembered poses tell moves made by
 * the game from those made by the solver.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace roomie {
namespace {

constexpr int kVelocityIterations = 8;  // Box2D's recommended solver passes per step
constexpr int kPositionIterations = 3;
constexpr float kMinHalfExtent = 0.005f;  // world units; Box2D wants polygons wider than its slop
constexpr float kDensity = 1;            // per square unit, rescaled to each body's mass

// Position on the x-y plane and turn about z (radians).
struct Pose2 {
    Vector2 position{0, 0};
    float angle = 0;
    bool operator==(const Pose2&) const = default;
};

// The angle is where the object's x axis points in the plane, so it always lies between -pi and
// pi: a quarter turn about z sends (1, 0, 0) to (0, 1, 0), and atan2(1, 0) gives pi/2.
Pose2 poseOf(const Transform& t) {
    const Vector3 p = t.position();
    const Vector3 x = t.rotation() * Vector3(1, 0, 0);
    return {{p.x, p.y}, std::atan2(x.y, x.x)};
}

Vector2 rotate(Vector2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2Vec2 toBox2D(Vector2 v) { return {v.x, v.y}; }

// Where `t`'s object sits in `ancestor`'s unscaled frame, in the plane.
Pose2 poseUnder(const Transform& t, const SceneObject& ancestor) {
    Vector3 position;
    Quaternion rotation;
    t.PoseUnder(ancestor, position, rotation);
    const Vector3 axis = rotation * Vector3(1, 0, 0);
    return {{position.x, position.y}, std::atan2(axis.y, axis.x)};
}

int depthOf(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

b2BodyType typeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return b2_dynamicBody;
}

// Gathers the fixtures whose broad-phase boxes meet the queried one, leaving out the asking
// fixture. These are candidates only; collectTriggers tests the real shapes.
class FixtureQuery : public b2QueryCallback {
public:
    FixtureQuery(const b2Fixture* self, std::vector<b2Fixture*>& out) : self_(self), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        if (f != self_) out_.push_back(f);
        // True keeps the query going; false would end it at the first hit.
        return true;
    }

private:
    const b2Fixture* self_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace

struct Physics2DWorld::Impl {
    struct Body {
        Rigidbody2D* rb = nullptr;
        b2Body* body = nullptr;
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float mass = 0, gravityScale = 0;
        bool freezeRotation = false;
        // Starts true so the first applySettings sets the mass, and is raised again whenever a
        // fixture joins or leaves the body.
        bool massDirty = true;
        // The transform's pose when last read; a different pose at the next sync means something
        // outside the solver moved the object.
        Pose2 lastPose;
        int depth = 0;
    };
    struct Shape {  // what a collider's fixture was built from
        Vector2 half{0, 0};
        Vector2 centre{0, 0};
        float angle = 0;
        bool trigger = false;
        bool operator==(const Shape&) const = default;
    };
    struct Part {
        Collider2D* collider = nullptr;
        Body* owner = nullptr;
        b2Body* ownBody = nullptr;  // a static body of its own while no Rigidbody2D holds it
        b2Fixture* fixture = nullptr;
        // False makes reconcile look for the owner again.
        bool placed = false;
        Shape shape;
        // Pose last given to ownBody; unused while a Rigidbody2D holds the collider.
        Pose2 placedAt;
    };
    using Pair = std::pair<Collider2D*, Collider2D*>;  // the trigger first
    // Held as Refs, not raw pointers, because a hook run for an earlier event may destroy either
    // collider.
    struct TriggerEvent {
        Ref<Collider2D> a, b;
        bool enter = true;
    };

    b2World world{b2Vec2(kDefaultGravity.x, kDefaultGravity.y)};
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<std::unique_ptr<Body>> bodies;  // parents before children
    std::unordered_map<const Rigidbody2D*, Body*> bodyOf;
    std::vector<Pair> overlapping, stepOverlapping;  // in the order found, so hooks come in a fixed order
    std::vector<b2Fixture*> candidates;
    std::vector<TriggerEvent> events;

    ~Impl();
    Body* ownerOf(const Collider2D& c) const;
    void releaseFixture(Part& p);
    void place(Part& p);
    Shape shapeOf(const Part& p) const;
    void buildFixture(Part& p, const Shape& s);
    void reconcile();
    void applySettings(Body& b);
    void syncFromTransforms();
    void writeBack();
    static bool contains(const std::vector<Pair>& pairs, const Pair& k);
    void collectTriggers();
    void forget(const Collider2D& c);
    void dispatch();
};

// Components can outlive this world, so their flags are cleared here; otherwise a later Register
// would take them for registered and skip them.
Physics2DWorld::Impl::~Impl() {
    for (auto& p : parts) {
        p->collider->registered_ = false;
        p->collider->body_ = nullptr;
    }
    for (auto& b : bodies) b->rb->registered_ = false;
}

// Searches the collider's own object first and then its ancestors, so the nearest registered body
// wins. Disabled bodies are passed over, and at() relies on registered_ and bodyOf changing
// together.
Physics2DWorld::Impl::Body* Physics2DWorld::Impl::ownerOf(const Collider2D& c) const {
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        for (int i = 0; i < o->behaviourCount(); ++i)
            if (auto* rb = dynamic_cast<Rigidbody2D*>(o->behaviour(i)); rb && rb->registered_) return bodyOf.at(rb);
    return nullptr;
}

// Needs the old owner still in p.owner, since that body must destroy the fixture. Calling it on a
// part without a fixture does no harm.
void Physics2DWorld::Impl::releaseFixture(Part& p) {
    if (p.fixture && !p.ownBody && p.owner) {
        p.owner->body->DestroyFixture(p.fixture);
        // Destroying a fixture makes Box2D recompute the mass from density, so the Rigidbody2D's
        // mass has to be set again.
        p.owner->massDirty = true;
    }
    if (p.ownBody) world.DestroyBody(p.ownBody);  // takes its fixture along
    p.fixture = nullptr;
    p.ownBody = nullptr;
}

// The release comes before the owner is replaced. It leaves the fixture null, which makes
// reconcile build a new one right after.
void Physics2DWorld::Impl::place(Part& p) {
    releaseFixture(p);
    p.owner = ownerOf(*p.collider);
    p.collider->body_ = p.owner ? p.owner->rb : nullptr;
    p.placed = true;
}

// Describes the fixture the collider needs now, in the frame of the body that will carry it. On
// the body's own object, or on a static body of its own, that frame is the object's, so the angle
// stays 0 and the centre is just the scaled offset.
Physics2DWorld::Impl::Shape Physics2DWorld::Impl::shapeOf(const Part& p) const {
    const Collider2D& c = *p.collider;
    const Vector3 s3 = c.transform().lossyScale();
    const Vector2 scale(s3.x, s3.y);
    Shape s;
    s.half = glm::max(c.halfExtents(scale), Vector2(kMinHalfExtent));
    s.centre = c.offset * scale;
    s.trigger = c.isTrigger;
    if (p.owner && &p.owner->rb->object() != &c.object()) {
        // A collider on a child of the body: placed in the body's frame.
        const Pose2 under = poseUnder(c.transform(), p.owner->rb->object());
        s.angle = under.angle;
        // With the child at (3, 0) in the body's frame, turned a quarter and offset by (1, 0) at
        // scale 1, the offset turns to (0, 1) and the centre is (3, 1).
        s.centre = under.position + rotate(s.centre, s.angle);
    }
    return s;
}

// Replaces the part's fixture with one of the given shape. It is rebuilt rather than edited, so
// one path serves changes of size, offset, angle, trigger flag and owner.
void Physics2DWorld::Impl::buildFixture(Part& p, const Shape& s) {
    releaseFixture(p);
    b2Body* target = nullptr;
    if (p.owner) {
        target = p.owner->body;
        p.owner->massDirty = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        p.placedAt = poseOf(p.collider->transform());
        def.position = toBox2D(p.placedAt.position);
        def.angle = p.placedAt.angle;
        p.ownBody = world.CreateBody(&def);
        target = p.ownBody;
    }
    b2PolygonShape box;
    box.SetAsBox(s.half.x, s.half.y, toBox2D(s.centre), s.angle);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = kDensity;
    fd.isSensor = s.trigger;
    // Lets collectTriggers get from a fixture back to its Part. Parts are held by unique_ptr, so
    // this address stays good when the vector grows or shifts.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    // Box2D copies the shape, so the local box may go out of scope.
    p.fixture = target->CreateFixture(&fd);
    p.shape = s;
}

// Passes on settings changed since the last step. Components are plain fields that tell nobody
// when they change, so they are compared here each time.
void Physics2DWorld::Impl::applySettings(Body& b) {
    const Rigidbody2D& rb = *b.rb;
    if (rb.bodyType != b.type) {
        b.body->SetType(typeOf(rb.bodyType));
        b.type = rb.bodyType;
        b.massDirty = true;
    }
    if (rb.gravityScale != b.gravityScale) b.body->SetGravityScale(b.gravityScale = rb.gravityScale);
    if (rb.freezeRotation != b.freezeRotation) b.body->SetFixedRotation(b.freezeRotation = rb.freezeRotation);
    if (rb.mass != b.mass) b.massDirty = true;
    if (!b.massDirty) return;
    b.mass = rb.mass;
    b.massDirty = false;
    // Box2D gives only dynamic bodies a mass. A later switch to Dynamic raises massDirty again
    // through the type check above.
    if (b.type != RigidbodyType2D::Dynamic) return;
    // Starts from the mass the fixtures give at kDensity, so that an earlier scaling is not scaled
    // once more.
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    if (md.mass > 0 && b.mass > 0) {
        // Inertia scales with mass while the centre stays put: a single 2 by 1 box weighs 2 at
        // density 1, so a mass of 5 multiplies its inertia by 2.5. The test above avoids dividing
        // by zero and leaves the density's mass in place when the component's is not positive.
        md.I *= b.mass / md.mass;
        md.mass = b.mass;
        b.body->SetMassData(&md);
    }
}

// Brings Box2D in line with the components before the step: owners, then shapes, then body
// settings.
void Physics2DWorld::Impl::reconcile() {
    bool sorted = true;
    for (auto& b : bodies) {
        const int d = depthOf(b->rb->object());
        sorted = sorted && d == b->depth;
        b->depth = d;
    }
    if (!sorted) std::stable_sort(bodies.begin(), bodies.end(), [](const auto& x, const auto& y) { return x->depth < y->depth; });
    for (auto& p : parts) {
        // Catches new parts, reparented objects, and bodies enabled or disabled between a collider
        // and its old owner.
        if (!p->placed || ownerOf(*p->collider) != p->owner) place(*p);
        const Shape s = shapeOf(*p);
        // Shapes are compared exactly, so an unchanged collider keeps its fixture and its
        // contacts.
        if (!p->fixture || !(s == p->shape)) buildFixture(*p, s);
    }
    // Comes after the fixtures, because building or releasing them marks masses dirty.
    for (auto& b : bodies) applySettings(*b);
}

// Teleports bodies whose transforms were moved since the last look. Untouched ones are skipped,
// which lets resting bodies stay asleep.
void Physics2DWorld::Impl::syncFromTransforms() {
    for (auto& p : parts) {
        if (!p->ownBody) continue;
        const Pose2 now = poseOf(p->collider->transform());
        if (now == p->placedAt) continue;
        p->placedAt = now;
        p->ownBody->SetTransform(toBox2D(now.position), now.angle);
    }
    for (auto& b : bodies) {
        const Pose2 now = poseOf(b->rb->transform());
        if (now == b->lastPose) continue;
        b->lastPose = now;
        b->body->SetTransform(toBox2D(now.position), now.angle);
        // SetTransform does not wake a body, and a sleeping one would hang where it was put.
        b->body->SetAwake(true);
    }
}

// Copies the solver's result to the transforms of dynamic bodies. Sleeping ones have not moved and
// are left alone.
void Physics2DWorld::Impl::writeBack() {
    for (auto& b : bodies) {
        if (b->type != RigidbodyType2D::Dynamic || !b->body->IsAwake()) continue;
        Transform& t = b->rb->transform();
        const b2Vec2 p = b->body->GetPosition();
        // The two angles may differ by whole turns, since Box2D's angle is not wrapped: going from
        // 3.15 to 3.2 against a remembered -3.133 gives 6.333, a full turn plus 0.05, which is the
        // same rotation.
        const float turned = b->body->GetAngle() - b->lastPose.angle;
        t.position({p.x, p.y, t.position().z});
        // Turning about world z on top of the current rotation keeps any tilt about x or y, which
        // setting the angle outright would lose.
        if (turned != 0) t.rotation(glm::angleAxis(turned, Vector3(0, 0, 1)) * t.rotation());
    }
    // Read back after all the writes, as moving a parent also moves its children. Without this, a
    // dynamic body's own motion would look like an outside move at the next sync and keep it
    // awake.
    for (auto& b : bodies) b->lastPose = poseOf(b->rb->transform());
}

// Order within a pair does not matter: two overlapping triggers each find the other, and must
// count as one pair.
bool Physics2DWorld::Impl::contains(const std::vector<Pair>& pairs, const Pair& k) {
    for (const Pair& p : pairs)
        if ((p.first == k.first && p.second == k.second) || (p.first == k.second && p.second == k.first)) return true;
    return false;
}

// Finds overlaps by query instead of Box2D contacts, which are made only when one of the bodies is
// dynamic; a trigger here must also sense static and kinematic colliders.
void Physics2DWorld::Impl::collectTriggers() {
    stepOverlapping.clear();
    for (auto& p : parts) {
        if (!p->fixture || !p->collider->isTrigger) continue;
        candidates.clear();
        FixtureQuery query(p->fixture, candidates);
        // A polygon has a single proxy, index 0.
        world.QueryAABB(&query, p->fixture->GetAABB(0));
        for (b2Fixture* f : candidates) {
            auto* other = reinterpret_cast<Part*>(f->GetUserData().pointer);
            // Colliders of the same body do not trigger each other. Those without an owner are
            // never taken for one body, hence the null test.
            if (!other || other == p.get() || (p->owner && other->owner == p->owner)) continue;
            if (!b2TestOverlap(p->fixture->GetShape(), 0, f->GetShape(), 0, p->fixture->GetBody()->GetTransform(),
                               f->GetBody()->GetTransform()))
                continue;
            const Pair k{p->collider, other->collider};
            if (!contains(stepOverlapping, k)) stepOverlapping.push_back(k);
        }
    }
    // Pairs gone since the last step leave, then new ones enter, so exits are delivered before
    // enters.
    for (const Pair& k : overlapping)
        if (!contains(stepOverlapping, k)) events.push_back({k.first, k.second, false});
    for (const Pair& k : stepOverlapping)
        if (!contains(overlapping, k)) events.push_back({k.first, k.second, true});
    // This step's pairs become the ones to compare with next time, and both vectors keep their
    // memory.
    overlapping.swap(stepOverlapping);
}

// The pairs hold raw pointers, so they must go before the collider does. No exit is raised for
// them, and a collider enabled again enters afresh.
void Physics2DWorld::Impl::forget(const Collider2D& c) {
    std::erase_if(overlapping, [&](const Pair& k) { return k.first == &c || k.second == &c; });
}

// Runs the hooks at the end of the step, when no loop is walking parts or bodies, since a hook may
// enable or disable components and so change both lists.
void Physics2DWorld::Impl::dispatch() {
    std::vector<TriggerEvent> due;
    due.swap(events);
    const auto deliver = [](const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool enter) {
        Collider2D* self = selfRef.get();
        if (!self || !otherRef) return;
        // Both the collider's object and its body's object hear of the event; when they are the
        // same object it is listed once.
        std::vector<SceneObject*> objects{&self->object()};
        if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->object() != &self->object())
            objects.push_back(&rb->object());
        // The behaviours are noted before any hook runs, because a hook may add or remove some
        // while the list is being walked.
        std::vector<Ref<Behaviour>> targets;
        for (SceneObject* o : objects)
            for (int i = 0; i < o->behaviourCount(); ++i) targets.emplace_back(o->behaviour(i));
        for (const Ref<Behaviour>& r : targets) {
            Behaviour* b = r.get();
            // Looked up again for each target, as the hook before may have destroyed it.
            Collider2D* other = otherRef.get();
            if (!b || !other || !b->isActiveAndEnabled()) continue;
            if (enter)
                BehaviourHooks::TriggerEnter2D(*b, *other);
            else
                BehaviourHooks::TriggerExit2D(*b, *other);
        }
    };
    for (const TriggerEvent& e : due) {
        deliver(e.a, e.b, e.enter);
        deliver(e.b, e.a, e.enter);
    }
}

// ---- the system --------------------------------------------------------------------------------

Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {
    // Picks up components that were enabled before this system existed, whose OnEnable found no
    // world to register with.
    if (World* w = World::CurrentOrNull())
        for (SceneObject* o : w->AllObjects(false))
            for (int i = 0; i < o->behaviourCount(); ++i) {
                Behaviour* b = o->behaviour(i);
                if (!b->isActiveAndEnabled()) continue;
                if (auto* c = dynamic_cast<Collider2D*>(b)) Register(*c);
                if (auto* r = dynamic_cast<Rigidbody2D*>(b)) Register(*r);
            }
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld* Physics2DWorld::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<Physics2DWorld>() : nullptr;
}

Vector2 Physics2DWorld::gravity() const {
    const b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2DWorld::gravity(Vector2 g) {
    impl_->world.SetGravity(toBox2D(g));
    // Sleeping bodies take no part in the solver and would not feel the new gravity.
    for (auto& b : impl_->bodies) b->body->SetAwake(true);
}

int Physics2DWorld::colliderCount() const { return static_cast<int>(impl_->parts.size()); }

void Physics2DWorld::Register(Collider2D& c) {
    if (c.registered_) return;
    auto p = std::make_unique<Impl::Part>();
    p->collider = &c;
    impl_->parts.push_back(std::move(p));
    c.registered_ = true;
}

// The fixture goes before its Part, whose address it carries.
void Physics2DWorld::Unregister(Collider2D& c) {
    if (!c.registered_) return;
    auto it = std::find_if(impl_->parts.begin(), impl_->parts.end(), [&](const auto& p) { return p->collider == &c; });
    if (it != impl_->parts.end()) {
        impl_->releaseFixture(**it);
        impl_->parts.erase(it);
    }
    impl_->forget(c);
    c.registered_ = false;
    c.body_ = nullptr;
}

// Creates the Box2D body at once, at the transform's pose and with any velocity set while
// unregistered. Its colliders and mass follow in reconcile.
void Physics2DWorld::Register(Rigidbody2D& rb) {
    if (rb.registered_) return;
    auto b = std::make_unique<Impl::Body>();
    b->rb = &rb;
    b->lastPose = poseOf(rb.transform());
    b2BodyDef def;
    def.type = typeOf(rb.bodyType);
    def.position = toBox2D(b->lastPose.position);
    def.angle = b->lastPose.angle;
    def.linearVelocity = toBox2D(rb.pendingVelocity_);
    b->body = impl_->world.CreateBody(&def);
    b->type = rb.bodyType;
    impl_->bodyOf[&rb] = b.get();
    impl_->bodies.push_back(std::move(b));
    rb.registered_ = true;  // colliders placed as static join the body at the next step
}

// Saves the velocity before the body is destroyed, so that enabling the component again resumes
// with it.
void Physics2DWorld::Unregister(Rigidbody2D& rb) {
    if (!rb.registered_) return;
    Impl::Body* b = impl_->bodyOf.at(&rb);
    const b2Vec2 v = b->body->GetLinearVelocity();
    rb.pendingVelocity_ = {v.x, v.y};
    // Parts must drop their pointers first: a later releaseFixture would otherwise reach into the
    // destroyed body.
    for (auto& p : impl_->parts)
        if (p->owner == b) {
            p->fixture = nullptr;  // the body takes its fixtures along
            p->owner = nullptr;
            p->placed = false;
            p->collider->body_ = nullptr;
        }
    impl_->world.DestroyBody(b->body);
    impl_->bodyOf.erase(&rb);
    std::erase_if(impl_->bodies, [&](const auto& x) { return x.get() == b; });
    rb.registered_ = false;
}

Vector2 Physics2DWorld::VelocityOf(const Rigidbody2D& rb) {
    auto it = impl_->bodyOf.find(&rb);
    if (it == impl_->bodyOf.end()) return rb.pendingVelocity_;
    const b2Vec2 v = it->second->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Physics2DWorld::SetVelocity(Rigidbody2D& rb, Vector2 v) {
    auto it = impl_->bodyOf.find(&rb);
    if (it != impl_->bodyOf.end()) it->second->body->SetLinearVelocity(toBox2D(v));
}

// The order matters: reconcile creates the bodies that the sync moves, the write-back needs the
// step's result, and the hooks come last so that they see final transforms.
void Physics2DWorld::OnFixedStep(float seconds) {
    Impl& m = *impl_;
    m.reconcile();
    m.syncFromTransforms();
    m.world.Step(seconds, kVelocityIterations, kPositionIterations);
    m.writeBack();
    m.collectTriggers();
    m.dispatch();
}

}  // namespace roomie
