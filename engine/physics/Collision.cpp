/*
 * Looks up the other collider's object, giving null for an empty reference.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace roomie {

SceneObject* Collision::gameObject() const { return collider ? &collider->object() : nullptr; }

}  // namespace roomie
