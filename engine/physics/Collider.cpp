/*
 * Keeps a collider registered with the current physics world while it is enabled; without a
 * current world both hooks do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Collider::Reflect(Reflector<Collider>& r) { ROOMIE_FIELDS(r, isTrigger, center); }

// An unregistered collider has no shape and so reports no body, like a static one.
RigidBody* Collider::attachedRigidbody() const { return shape_ ? shape_->attachedRigidbody() : nullptr; }

const std::string& Collider::tag() const { return object().tag(); }

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
}

}  // namespace roomie
