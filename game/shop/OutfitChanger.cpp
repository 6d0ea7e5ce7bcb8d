#include "game/shop/OutfitChanger.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {
namespace {

void paint(const std::vector<Ref<MeshRenderer>>& meshes, const std::shared_ptr<Material>& material) {
    if (!material) return;
    for (const auto& ref : meshes) {
        MeshRenderer* mesh = ref.get();
        if (!mesh) continue;
        // Only the first slot: an eye quad's second slot and any others stay as they were.
        if (mesh->materials.empty()) mesh->materials.push_back(material);
        else mesh->materials[0] = material;
    }
}

}  // namespace

void OutfitChanger::Reflect(Reflector<OutfitChanger>& r) { ROOMIE_FIELDS(r, bodyMeshes, hairMeshes, hairMaterial, bodyMaterial); }

void OutfitChanger::OnEnable() {
    paint(bodyMeshes, bodyMaterial);
    paint(hairMeshes, hairMaterial);
}

}  // namespace roomie
