/*
 * Turns a box's local size into world half extents; size (2, 1, 1) at scale (-1, 1, 3) gives (1,
 * 0.5, 1.5).
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void BoxCollider::Reflect(Reflector<BoxCollider>& r) {
    r.base<Collider>();
    ROOMIE_FIELDS(r, size);
}

ColliderGeometry BoxCollider::geometry(Vector3 scale) const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.halfExtents = glm::abs(size * scale) * 0.5f;
    return g;
}

}  // namespace roomie
