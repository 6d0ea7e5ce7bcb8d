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

    mutable std::unique_ptr<GpuResource> gpu;

private:
    Vector3 boundsMin_{0, 0, 0}, boundsMax_{0, 0, 0};
    unsigned revision_ = 1;
};

}  // namespace roomie
