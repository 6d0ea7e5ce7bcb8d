#include "game/modes/ModeRagdoll.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterRagdoll.h"
#include "game/core/Services.h"

namespace roomie {

void ModeRagdoll::Reflect(Reflector<ModeRagdoll>& r) { r.base<Mode>(); }

// Opening and closing both flip the state: it starts off, so entering turns the ragdoll on.
void ModeRagdoll::OpenModeAction() { flipRagdoll(); }

void ModeRagdoll::CloseModeAction() { flipRagdoll(); }

void ModeRagdoll::flipRagdoll() {
    const Ref<CharacterRagdoll> ragdoll = Service<CharacterRagdoll>::Of(*this);
    ragdoll->currentState = !ragdoll->currentState;
    ragdoll->SetState();
}

}  // namespace roomie
