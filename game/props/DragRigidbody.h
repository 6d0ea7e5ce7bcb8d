#pragma once
// Grab a physics prop under the finger and drag it: on pointer down the prop under the pointer is
// picked through the camera; every physics step its velocity pulls it towards where it would be had
// it moved exactly with the finger. Released, it flies on with its last velocity.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"

namespace roomie {

class DragRigidbody : public Behaviour {
    ROOMIE_REFLECT(DragRigidbody)

    float forceAmount = 500;  // per second: gain from position error to velocity
    Ref<Camera> targetCamera;

private:
    Ref<RigidBody> selectedRigidbody;
    Vector3 originalScreenTargetPosition{0, 0, 0};  // world point under the pointer at pick time
    Vector3 originalRigidbodyPos{0, 0, 0};          // world position of the picked object then
    float selectionDistance = 0;                    // world units from the ray's origin to the hit

public:
    float maxVelocity = 10;       // metres per second, limit of the x and y components
    Vector3 velocity{0, 0, 0};    // metres per second, last given to the prop

    RigidBody* GetRigidbodyFromMouseClick();
    RigidBody* selected() const { return selectedRigidbody.get(); }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    Vector3 pointerAtSelectionDepth() const;
};

}  // namespace roomie
