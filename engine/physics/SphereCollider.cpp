/*
 * Sizes a ball collider from its radius and its object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"

namespace roomie {

void SphereCollider::Reflect(Reflector<SphereCollider>& r) {
    r.base<Collider>();
    ROOMIE_FIELDS(r, radius);
}

ColliderGeometry SphereCollider::geometry(Vector3 scale) const {
    const Vector3 s = glm::abs(scale);
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; negative input still yields a positive size.
    g.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
    return g;
}

}  // namespace roomie
