#pragma once
// A ball around `center`. A ball stays round: the largest axis of the object's scale sizes it.
#include "engine/physics/Collider.h"

namespace roomie {

class SphereCollider : public Collider {
    ROOMIE_REFLECT(SphereCollider)

    float radius = 0.5f;  // object-local units

    ColliderGeometry geometry(Vector3 scale) const override;
};

}  // namespace roomie
