/*
 * Joints enter the current physics world when enabled and leave it when disabled. The link they
 * hold meanwhile answers the state queries.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/internal/JointLink.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Joint::Reflect(Reflector<Joint>& r) { ROOMIE_FIELDS(r, connectedBody, anchor, axis, enableCollision); }

float Joint::stretch() const { return link_ ? link_->Stretch() : 0; }

// A link can exist unbuilt, for instance while its object has no rigid body.
bool Joint::holding() const { return link_ && link_->built(); }

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
}

}  // namespace roomie
