#pragma once
// On the root of an outfit model whose descendants are attachment points named after clothes
// categories ("Head", "Shirt"): when the model is switched on, the clothes move onto it.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Outfit : public Behaviour {
    ROOMIE_REFLECT(Outfit)

protected:
    void OnEnable() override;
};

}  // namespace roomie
