#include "engine/render/Mesh.h"

#include <algorithm>

namespace roomie {

Submesh Mesh::submesh(int i) const {
    if (submeshes.empty()) return {0, static_cast<int>(indices.size())};
    return submeshes[std::clamp(i, 0, static_cast<int>(submeshes.size()) - 1)];
}

void Mesh::Changed() {
    ++revision_;
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = {0, 0, 0};
        return;
    }
    boundsMin_ = boundsMax_ = vertices[0].position;
    for (const MeshVertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

}  // namespace roomie
