#include "engine/render/MeshRenderer.h"

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) { ROOMIE_FIELDS(r, mesh, materials, castShadow); }

const Mesh& MeshRenderer::sharedMesh() const { return custom_ ? *custom_ : *MeshFactory::Get(mesh); }

const Mesh& MeshRenderer::meshAtPixels(float boundsRadiusPixels) const {
    if (custom_) return *custom_;
    return *MeshFactory::Get(mesh, MeshFactory::LevelFor(mesh, boundsRadiusPixels));
}

Material* MeshRenderer::material() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    // A null slot from the scene data draws nothing; its own copy starts from a plain material.
    if (!materials[0]) {
        materials[0] = std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    if (!ownsMaterial_) {
        materials[0] = materials[0]->Clone();
        ownsMaterial_ = true;
    }
    return materials[0].get();
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace roomie
