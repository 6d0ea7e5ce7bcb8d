/*
 * Picks the mesh to draw, caches its world placement and hands out materials. A mesh set in code
 * wins over the built-in shape at every size, and placement() measures the full mesh whichever
 * level is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) { ROOMIE_FIELDS(r, mesh, materials, castShadow); }

const Mesh& MeshRenderer::sharedMesh() const { return custom_ ? *custom_ : MeshFactory::At(mesh); }

const Mesh& MeshRenderer::meshAtPixels(float boundsRadiusPixels) const {
    if (custom_) return *custom_;
    return MeshFactory::At(mesh, MeshFactory::LevelFor(mesh, boundsRadiusPixels));
}

const MeshRenderer::Placement& MeshRenderer::placement() const {
    const Mesh& mesh = sharedMesh();
    const Transform& t = transform();
    const std::uint64_t stamp = t.worldStamp();
    // The revision catches a mesh edited in place, whose address stays the same.
    if (stamp == placedStamp_ && &mesh == placedMesh_ && mesh.revision() == placedRevision_) return placement_;
    placedStamp_ = stamp;
    placedMesh_ = &mesh;
    placedRevision_ = mesh.revision();
    Placement& p = placement_;
    p.model = t.localToWorldMatrix();
    const glm::mat3 m(p.model);
    p.normal = glm::transpose(glm::inverse(m));
    // Negative for an odd number of flipped axes: scale (-1, 1, 1) gives -1, while (-1, -1, 1)
    // gives 1.
    p.mirrored = glm::determinant(m) < 0;
    const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    p.centre = Vector3(p.model * Vector4((lo + hi) * 0.5f, 1));
    const Vector3 s = t.lossyScale();
    // The largest scale stretches the whole half diagonal, so uneven scales err large: a unit cube
    // at (1, 2, 3) gets about 2.6, not 1.87.
    p.radius = glm::length((hi - lo) * 0.5f) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return p;
}

Material* MeshRenderer::material() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    // A null slot from the scene data draws nothing; its own copy starts from a plain material.
    if (!materials[0]) {
        materials[0] = std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    // Cloning before the pointer leaves keeps a caller's edits from other users of the asset.
    if (!ownsMaterial_) {
        materials[0] = materials[0]->Clone();
        ownsMaterial_ = true;
    }
    return materials[0].get();
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace roomie
