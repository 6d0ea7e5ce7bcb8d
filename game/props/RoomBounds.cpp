/*
 * Records the rigid bodies under the listed props at start, each with its pose and measured size,
 * then checks them on every physics step. A body past only the front plane is set back on it with
 * its outward speed reversed and reduced; one outside on another side is rested on the floor near
 * its last inside position. Sizes are measured once, so they hold for the scale and pose at start.
 */
#include "game/props/RoomBounds.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

namespace {
constexpr float kMargin = 0.005f;  // world units between a returned prop and the room's sides and floor

// How far a body reaches out from its origin, and how far down it reaches as it stands now.
struct Extent {
    float reach = 0;
    float below = 0;
};

Extent extentOf(const SceneObject& o) {
    Extent e;
    const Vector3 origin = o.transform().position();
    for (const Collider* c : o.GetComponentsInChildren<Collider>(true)) {
        if (c->isTrigger) continue;
        const Transform& t = c->transform();
        const ColliderGeometry g = c->geometry(t.lossyScale());
        const Vector3 centre = t.TransformPoint(c->center) - origin;
        const glm::mat3 turn = glm::mat3_cast(t.rotation());
        // Any kind other than box or capsule is measured as a sphere, the same in every direction.
        float radius = g.radius, down = g.radius;
        if (g.kind == ColliderGeometry::Kind::Box) {
            radius = glm::length(g.halfExtents);
            // The y parts of the box's three turned axes, each weighted by its half extent, add up
            // to its vertical half height.
            down = glm::dot(glm::abs(Vector3(turn[0].y, turn[1].y, turn[2].y)), g.halfExtents);
        } else if (g.kind == ColliderGeometry::Kind::Capsule) {
            // The height includes the round ends: height 2 and radius 0.5 leave a half segment of
            // 0.5. A capsule too short for a segment counts as a sphere.
            const float half = std::max(g.height * 0.5f - g.radius, 0.0f);
            radius = g.radius + half;
            down = g.radius + half * std::abs(turn[g.axis].y);
        }
        // Adding the sideways offset to the radius keeps the reach valid however the body turns
        // about the vertical.
        e.reach = std::max(e.reach, radius + glm::length(Vector3(centre.x, 0, centre.z)));
        e.below = std::max(e.below, down - centre.y);
    }
    return e;
}
}  // namespace

void RoomBounds::Reflect(Reflector<RoomBounds>& r) {
    ROOMIE_FIELDS(r, props, boundsMin, boundsMax, bounce);
    r.property("returned", &RoomBounds::returned);
}

void RoomBounds::Start() {
    for (const auto& root : props) {
        SceneObject* o = root.get();
        if (!o) continue;
        for (RigidBody* body : o->GetComponentsInChildren<RigidBody>(true)) {
            const Extent e = extentOf(body->object());
            // The start position stands in as the last inside one until a step finds the body
            // inside.
            kept_.push_back({Ref<RigidBody>(body), body->transform().position(), body->transform().rotation(),
                             e.reach, e.below});
        }
    }
}

void RoomBounds::FixedUpdate() {
    for (Kept& k : kept_) keep(k);
}

bool RoomBounds::inside(Vector3 p) const {
    return p.x >= boundsMin.x && p.x <= boundsMax.x && p.y >= boundsMin.y && p.y <= boundsMax.y &&
           p.z <= boundsMax.z;
}

void RoomBounds::keep(Kept& k) {
    RigidBody* body = k.body.get();
    if (!body || !body->isActiveAndEnabled() || body->isKinematic()) return;
    Transform& t = body->transform();
    Vector3 p = t.position();
    // The inside test leaves out the front plane, so this branch means the front is the only side
    // crossed.
    if (p.z < boundsMin.z && inside(p)) {
        // The open front: back onto the plane, heading into the room again.
        Vector3 v = body->velocity();
        p.z = boundsMin.z;
        t.position(p);
        // With bounce 0.4, a speed of -5 becomes 2. A body already heading inward keeps its speed.
        if (v.z < 0) v.z = -v.z * bounce;
        body->velocity(v);
    }
    if (inside(p)) {
        k.lastInside = p;
        return;
    }
    putBack(k, k.lastInside);
}

void RoomBounds::putBack(Kept& k, Vector3 at) {
    RigidBody* body = k.body.get();
    const float reach = std::min(k.reach, 0.5f * (boundsMax.x - boundsMin.x));
    Vector3 p;
    p.x = std::clamp(at.x, boundsMin.x + reach + kMargin, boundsMax.x - reach - kMargin);
    p.z = std::clamp(at.z, boundsMin.z + reach + kMargin, boundsMax.z - reach - kMargin);
    // Standing as it stood at the start, just touching the floor: it lands without a sound.
    p.y = boundsMin.y + k.below + kMargin;
    // The depth below the origin was measured in this rotation, so the height set above fits only
    // once it is restored.
    body->transform().rotation(k.upright);
    body->transform().position(p);
    body->velocity(Vector3(0, 0, 0));
    body->angularVelocity(Vector3(0, 0, 0));
    k.lastInside = p;
    ++returned_;
}

}  // namespace roomie
