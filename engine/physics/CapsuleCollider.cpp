/*
 * Scales a capsule to world units, keeping its ends round under uneven scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"

namespace roomie {

void CapsuleCollider::Reflect(Reflector<CapsuleCollider>& r) {
    r.base<Collider>();
    ROOMIE_FIELDS(r, radius, height, direction);
}

ColliderGeometry CapsuleCollider::geometry(Vector3 scale) const {
    const Vector3 s = glm::abs(scale);
    // Keeps the indices into s valid for an out-of-range direction.
    const int axis = std::clamp(direction, 0, 2);
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.axis = axis;
    g.radius = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // With the defaults and scale (3, 1, 2), radius is 1.5 and height rises from 2 to 3, a ball.
    g.height = std::max(std::abs(height) * s[axis], 2 * g.radius);
    return g;
}

}  // namespace roomie
