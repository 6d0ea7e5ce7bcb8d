#pragma once
// A rectangle around `offset`, turned with its object about z.
#include "engine/physics2d/Collider2D.h"

namespace roomie {

class BoxCollider2D : public Collider2D {
    ROOMIE_REFLECT(BoxCollider2D)

    Vector2 size{1, 1};  // object-local units, scaled with the object

    Vector2 halfExtents(Vector2 scale) const override;
};

}  // namespace roomie
