#pragma once
// Base of the 3D colliders. A collider on an object with a rigid body, or below one in the tree, is a
// part of that body's shape; elsewhere it is static and follows its transform. A trigger stops
// nothing: it reports what enters and leaves it, and pointer rays and queries still hit it.
// Disabled colliders and colliders on inactive objects are out of the physics world.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RigidBody;
class ColliderShape;

class Collider : public Behaviour {
    ROOMIE_REFLECT(Collider)

    bool isTrigger = false;
    Vector3 center{0, 0, 0};  // object-local units; scaled with the object

    // The body this collider belongs to, or null for a static one (as of the last physics update).
    RigidBody* attachedRigidbody() const;
    const std::string& tag() const;
    // The solid in world units for an object of the given lossy scale.
    virtual ColliderGeometry geometry(Vector3 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    ColliderShape* shape_ = nullptr;  // set while registered with a physics world
};

}  // namespace roomie
