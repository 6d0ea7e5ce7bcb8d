#pragma once
// The main activity mode: entering it installs the character's main animation set.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/room/Mode.h"

namespace roomie {

class ModeMain : public Mode {
    ROOMIE_REFLECT(ModeMain)

    Ref<Transform> mainButtons;
    Ref<Transform> modeButtons;

protected:
    void OpenModeAction() override;
};

}  // namespace roomie
