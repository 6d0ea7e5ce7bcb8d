#include "game/modes/RagdollLift.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void RagdollLift::Reflect(Reflector<RagdollLift>& r) { ROOMIE_FIELDS(r, ragdoll, lift); }

void RagdollLift::OnEnable() {
    CharacterRagdoll* r = ragdoll.get();
    // The parts' bodies start where their transforms are at the next physics step.
    if (r && r->currentState) r->transform().position(r->transform().position() + Vector3(0, lift, 0));
}

}  // namespace roomie
