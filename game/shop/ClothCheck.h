#pragma once
// Dresses a scene's character copy before the first frame: every ClothElement, inactive ones
// included (they never run a step of their own), shows or hides to match the saved state.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class ClothCheck : public Behaviour {
    ROOMIE_REFLECT(ClothCheck)

    bool isEnable = true;

protected:
    void Start() override;
};

}  // namespace roomie
