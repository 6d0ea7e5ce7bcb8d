#pragma once
// The ragdoll activity mode: the character is a ragdoll for as long as the mode is active.
#include "game/room/Mode.h"

namespace roomie {

class ModeRagdoll : public Mode {
    ROOMIE_REFLECT(ModeRagdoll)

protected:
    void OpenModeAction() override;
    void CloseModeAction() override;

private:
    void flipRagdoll();
};

}  // namespace roomie
