#pragma once
// Shows the current frame rate in a text label (switched on by activating its object).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Text;

class FPSCounter : public Behaviour {
    ROOMIE_REFLECT(FPSCounter)

    Ref<Text> fpsText;

protected:
    void Update() override;
};

}  // namespace roomie
