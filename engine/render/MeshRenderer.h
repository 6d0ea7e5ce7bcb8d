#pragma once
// Draws a built-in mesh with one or more materials. Slot i draws submesh i; slots beyond the
// mesh's submeshes draw its last submesh again, layered on top (an eye quad: white, then the
// eye texture blended over it).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"

namespace roomie {

class MeshRenderer : public Behaviour {
    ROOMIE_REFLECT(MeshRenderer)

    MeshShape mesh = MeshShape::Cube;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadow = false;   // a soft blob on the floor below

    // The mesh drawn: a mesh set in code, else the built-in shape.
    const Mesh& sharedMesh() const;
    // The mesh to draw when its bounding sphere's radius is that many pixels on screen: for a small
    // round built-in shape, one of its coarser levels.
    const Mesh& meshAtPixels(float boundsRadiusPixels) const;
    void SetMesh(std::shared_ptr<Mesh> custom) { custom_ = std::move(custom); }
    // Slot 0 as shared with every user of the asset / as this renderer's own copy (made once).
    Material* sharedMaterial() const { return materials.empty() ? nullptr : materials[0].get(); }
    Material* material();
    // What drawing needs of the world pose (the model matrix, the matrix for normals, the bounding
    // sphere), worked out again only when the pose or the mesh changed: most of a room stands still.
    struct Placement {
        Matrix4 model{1.0f};
        glm::mat3 normal{1.0f};  // inverse transpose of the model's upper 3 x 3
        Vector3 centre{0, 0, 0};
        float radius = 0;
        bool mirrored = false;   // negative scale: faces turn the other way
    };
    const Placement& placement() const;
    // Local bounds of the mesh, in the object's space.
    Vector3 boundsMin() const { return sharedMesh().boundsMin(); }
    Vector3 boundsMax() const { return sharedMesh().boundsMax(); }

protected:
    // Joins and leaves the list of enabled ones (EnabledList): the frame is built without a tree walk.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> custom_;
    bool ownsMaterial_ = false;
    mutable Placement placement_;
    mutable std::uint64_t placedStamp_ = 0;  // the transform's world stamp it was worked out for
    mutable const Mesh* placedMesh_ = nullptr;
    mutable unsigned placedRevision_ = 0;
};

}  // namespace roomie
