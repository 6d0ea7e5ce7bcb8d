#pragma once
// A box around `center`, axis-aligned with its object.
#include "engine/physics/Collider.h"

namespace roomie {

class BoxCollider : public Collider {
    ROOMIE_REFLECT(BoxCollider)

    Vector3 size{1, 1, 1};  // object-local units, scaled with the object

    ColliderGeometry geometry(Vector3 scale) const override;
};

}  // namespace roomie
