#pragma once
// A world-space label that pops up and rises for a moment (the coins won), then its object goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RisingLabel : public Behaviour {
    ROOMIE_REFLECT(RisingLabel)

    Ref<Transform> label;
    float rise = 0.2f;     // world units over `seconds`
    float seconds = 1.0f;  // then the whole object is removed

protected:
    void Start() override;
};

}  // namespace roomie
