#pragma once
// A whole-body look: when switched on, the character's fur-covered parts wear bodyMaterial and its
// head and paws wear hairMaterial. The plush character is built of several part renderers, so
// each material goes to slot 0 of a list of them. Switching off restores nothing: the next look
// switched on paints over it.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Material;
class MeshRenderer;

class OutfitChanger : public Behaviour {
    ROOMIE_REFLECT(OutfitChanger)

    std::vector<Ref<MeshRenderer>> bodyMeshes;
    std::vector<Ref<MeshRenderer>> hairMeshes;
    std::shared_ptr<Material> hairMaterial;
    std::shared_ptr<Material> bodyMaterial;

protected:
    void OnEnable() override;
};

}  // namespace roomie
