#pragma once
// The "hold to grow" hint: shown until the first stick of the run starts growing.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class StickController;

class StickHint : public Behaviour {
    ROOMIE_REFLECT(StickHint)

    Ref<StickController> stick;

protected:
    void Update() override;
};

}  // namespace roomie
