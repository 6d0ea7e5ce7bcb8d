#pragma once
// A piece of clothing on a character copy in a scene without the clothes catalogue (the
// mini-games): shown exactly while the product `id` is applied in the saved state. In a scene
// with the catalogue the element stays out of the way and the catalogue decides.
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
