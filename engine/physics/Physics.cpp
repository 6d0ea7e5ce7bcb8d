/*
 * Forwards gravity and spatial queries to the current physics world, which is looked up afresh on
 * each call. With no such world, reads give the default gravity, writes are dropped and queries
 * come back empty. The console node is built on the same gravity accessors, so a value set there
 * takes the same path as one set by game code.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {

Vector3 Physics::gravity() {
    const PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics::gravity(Vector3 g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->gravity(g);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Raycast(ray, maxDistance, triggers) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryTriggers triggers) {
    // A zero direction has no unit vector, so it finds nothing instead of sending NaN into the
    // ray.
    if (glm::length(direction) <= 0) return std::nullopt;
    return Raycast(Ray{origin, glm::normalize(direction)}, maxDistance, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->RaycastAll(ray, maxDistance, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, QueryTriggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapSphere(centre, radius, triggers) : std::vector<Collider*>{};
}

ValueNode Physics::ConsoleNode() {
    ValueNode gravityNode;
    gravityNode.get = [] { return FieldCodec<Vector3>::ToJson(gravity()); };
    gravityNode.set = [](const Json& j, const RefResolver& r) {
        Vector3 g{};
        FieldCodec<Vector3>::FromJson(j, g, r);
        gravity(g);
    };
    // Gravity is read and written as a whole: a path that goes on to a single component ends in
    // this error.
    gravityNode.child = [](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        error = "'" + seg + "' is not a part of gravity";
        return std::nullopt;
    };
    ValueNode root;
    root.get = [] { return Json{{"gravity", FieldCodec<Vector3>::ToJson(gravity())}}; };
    // The node is captured by copy because the local one is gone once this function returns.
    root.child = [gravityNode](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        if (seg == "gravity") return gravityNode;
        error = "Physics has no field '" + seg + "'";
        return std::nullopt;
    };
    return root;
}

}  // namespace roomie
