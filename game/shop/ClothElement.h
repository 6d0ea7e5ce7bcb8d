#pragma once
// A copy of a piece of clothing in a scene without the clothes catalogue (the mini-games): shown
// exactly while the product `id` is applied in the saved state.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class ClothElement : public Behaviour {
    ROOMIE_REFLECT(ClothElement)

    std::string id;

    void UpdateState();

protected:
    void Start() override;
};

}  // namespace roomie
