#pragma once
// Base of the joints: ties this object's rigid body to `connectedBody`, or to a fixed point in the
// world when that is none. The two sides keep the relative pose they have when the joint first
// holds both bodies (the connected side's anchor is taken from it). Needs a rigid body on its object.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RigidBody;
class JointLink;

class Joint : public Behaviour {
    ROOMIE_REFLECT(Joint)

    Ref<RigidBody> connectedBody;
    Vector3 anchor{0, 0, 0};      // this object's local space, scaled with it
    Vector3 axis{1, 0, 0};        // this object's local space; the hinge or twist axis
    bool enableCollision = false;  // whether the two joined bodies still collide with each other

    // World distance between the anchor as this side and the connected side place it: how far the
    // joint is pulled apart. Zero while it is not holding.
    float stretch() const;
    bool holding() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    JointLink* link_ = nullptr;  // set while registered with a physics world
};

}  // namespace roomie
