#pragma once
// Triangles with normals and texture coordinates, split into submeshes (one per material slot).
// The built-in shapes come from MeshFactory; the renderer uploads a mesh when its revision moves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/render/GpuResource.h"

namespace roomie {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct Submesh {
    int firstIndex = 0;
    int indexCount = 0;
};

class Mesh : public Asset {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  // empty: one submesh of every index

    int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    Submesh submesh(int i) const;
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    // Call after editing vertices or indices.
    void Changed();
    unsigned revision() const { return revision_; }
    // How fast each texture coordinate (u, v) changes along the surface, per unit of the mesh's own
    // length, on the triangle where it changes slowest (0 when a triangle with area holds it still):
    // how coarse a mip level of its texture a draw can reach. Worked out again after a change, when
    // next asked.
    Vector2 uvRates() const;

    mutable std::unique_ptr<GpuResource> gpu;

private:
    Vector3 boundsMin_{0, 0, 0}, boundsMax_{0, 0, 0};
    unsigned revision_ = 1;
    mutable Vector2 uvRates_{0, 0};
    mutable unsigned uvRatesRevision_ = 0;  // the revision uvRates_ belong to
};

}  // namespace roomie
