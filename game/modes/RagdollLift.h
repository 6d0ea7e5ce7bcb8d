#pragma once
// Sits on the ragdoll mode's objects: when they show (just after the mode turned the ragdoll on and
// put the character back where it stood), it lifts the character onto the mat, so the ragdoll
// starts on the mat instead of inside it. Leaving the mode puts the character back on the floor.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/character/CharacterRagdoll.h"

namespace roomie {

class RagdollLift : public Behaviour {
    ROOMIE_REFLECT(RagdollLift)

    Ref<CharacterRagdoll> ragdoll;
    float lift = 0.15f;  // world units: the mat's height above the floor, and a little air

protected:
    void OnEnable() override;
};

}  // namespace roomie
