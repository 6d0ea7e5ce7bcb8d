#pragma once
// A capsule around `center`: a cylinder with half-ball ends along one axis of its object. `height`
// counts the ends; a height below twice the radius makes a ball.
#include "engine/physics/Collider.h"

namespace roomie {

class CapsuleCollider : public Collider {
    ROOMIE_REFLECT(CapsuleCollider)

    float radius = 0.5f;  // object-local units; the larger of the two cross axes' scales sizes it
    float height = 2;     // object-local units, end to end, along `direction`
    int direction = 1;    // 0 = x, 1 = y, 2 = z of the object

    ColliderGeometry geometry(Vector3 scale) const override;
};

}  // namespace roomie
