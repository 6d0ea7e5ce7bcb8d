#pragma once
// Turns the character into a ragdoll of physical body parts and back. On: the animator stops and
// the parts' bodies fall under physics. Off: the character snaps back to where it stood at start,
// the bodies turn kinematic, their colliders switch off and the animator poses the rig again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class CharacterRagdoll : public Behaviour {
    ROOMIE_REFLECT(CharacterRagdoll)

    std::vector<Ref<SceneObject>> ragdollElements;  // body parts, each with a collider

private:
    Vector3 startPos{0, 0, 0};       // world position before the first frame
    Vector3 startRotation{0, 0, 0};  // world Euler degrees before the first frame

public:
    bool currentState = false;  // the ragdoll is on

    void BUTTON_ChangeState();
    void SetState();

protected:
    void Start() override;
};

}  // namespace roomie
