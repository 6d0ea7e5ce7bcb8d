#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace roomie {

namespace {

// The steepness of u and of v over a triangle (the length of each one's gradient along its plane);
// negative for a triangle without area.
Vector2 triangleUvRates(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vector3 e1 = b.position - a.position, e2 = c.position - a.position;
    const float l1 = glm::length(e1);
    const float twiceArea = glm::length(glm::cross(e1, e2));
    if (l1 <= 0 || twiceArea <= 1e-6f * (l1 * l1 + glm::dot(e2, e2))) return {-1, -1};
    // The edges in the plane's own axes (x along e1): e1 = (l1, 0), e2 = (e2x, e2y).
    const float e2x = glm::dot(e2, e1) / l1, e2y = twiceArea / l1;
    const Vector2 t1 = b.uv - a.uv, t2 = c.uv - a.uv;
    // What a unit step along x and along y does to the coordinates.
    const Vector2 x = t1 / l1, y = (t2 - x * e2x) / e2y;
    return {std::hypot(x.x, y.x), std::hypot(x.y, y.y)};
}

}  // namespace

Submesh Mesh::submesh(int i) const {
    if (submeshes.empty()) return {0, static_cast<int>(indices.size())};
    return submeshes[std::clamp(i, 0, static_cast<int>(submeshes.size()) - 1)];
}

Vector2 Mesh::uvRates() const {
    if (uvRatesRevision_ == revision_) return uvRates_;
    Vector2 rates{-1, -1};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const Vector2 r = triangleUvRates(vertices[a], vertices[b], vertices[c]);
        if (r.x >= 0) rates = rates.x < 0 ? r : glm::min(rates, r);
    }
    uvRates_ = glm::max(rates, Vector2(0, 0));
    uvRatesRevision_ = revision_;
    return uvRates_;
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
