/*
 * Exposes the rectangle's size to reflection and halves it in world scale, with mirrored
 * (negative) scales counted as positive.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void BoxCollider2D::Reflect(Reflector<BoxCollider2D>& r) {
    r.base<Collider2D>();
    ROOMIE_FIELDS(r, size);
}

Vector2 BoxCollider2D::halfExtents(Vector2 scale) const { return glm::abs(size * scale) * 0.5f; }

}  // namespace roomie
