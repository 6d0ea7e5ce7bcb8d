#pragma once
// The game's door to the 3D physics: world gravity and queries. Without a physics world (a bare test
// world) gravity reads its default and queries find nothing.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Metres per second squared.
    static Vector3 gravity();
    static void gravity(Vector3 metresPerSecondSquared);

    // The nearest collider along the ray within maxDistance world units.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching the ball, each once, in the order found.
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // The console's "@Physics" target: {"gravity": [x, y, z]}, gravity writable.
    static ValueNode ConsoleNode();
};

}  // namespace roomie
