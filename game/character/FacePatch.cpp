#include "game/character/FacePatch.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

namespace {
constexpr float kSphereRadius = 0.5f;  // of the built-in Sphere mesh, in its own space
constexpr int kMaxSegments = 64;

// The local matrices from just below `ancestor` down to `t` (the whole chain when it is null).
Matrix4 chainBelow(const Transform* t, const Transform* ancestor) {
    Matrix4 m(1.0f);
    for (; t && t != ancestor; t = t->parent()) m = t->localMatrix() * m;
    return m;
}

}  // namespace

void FacePatch::Reflect(Reflector<FacePatch>& r) { ROOMIE_FIELDS(r, sphere, lift, segments); }

void FacePatch::Start() {
    mesh_ = std::make_shared<Mesh>();
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMesh(mesh_);
    LateUpdate();
}

Matrix4 FacePatch::placement() const {
    // From local values only, up to the nearest parent the two share: while the head moves as a
    // whole the result stays bit for bit the same, so the patch is not rebuilt every frame.
    const Transform* shared = transform().parent();
    const SceneObject& head = sphere->object();
    while (shared && &shared->object() != &head && !head.IsDescendantOf(&shared->object())) shared = shared->parent();
    return glm::inverse(chainBelow(&*sphere, shared)) * chainBelow(&transform(), shared);
}

void FacePatch::LateUpdate() {
    if (!sphere || !mesh_) return;
    const Matrix4 onSphere = placement();
    if (onSphere == built_) return;
    rebuild(onSphere);
}

void FacePatch::rebuild(const Matrix4& onSphere) {
    built_ = onSphere;
    const Matrix4 back = glm::inverse(onSphere);
    const glm::mat3 normalsBack = glm::transpose(glm::inverse(glm::mat3(back)));
    const int n = std::clamp(segments, 1, kMaxSegments);
    const float radius = kSphereRadius * (1 + 2 * lift);
    Mesh& m = *mesh_;
    m.vertices.clear();
    m.indices.clear();
    for (int row = 0; row <= n; ++row)
        for (int col = 0; col <= n; ++col) {
            const Vector2 uv(static_cast<float>(col) / n, static_cast<float>(row) / n);
            // The point of the flat quad (1 x 1, facing -z) moved out along its ray from the centre.
            const Vector3 onQuad = Vector3(onSphere * Vector4(uv.x - 0.5f, uv.y - 0.5f, 0, 1));
            const Vector3 out = glm::length(onQuad) > 1e-6f ? glm::normalize(onQuad) : Vector3(0, 0, -1);
            MeshVertex v;
            v.position = Vector3(back * Vector4(out * radius, 1));
            v.normal = glm::normalize(normalsBack * out);
            v.uv = uv;
            m.vertices.push_back(v);
        }
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const auto i = static_cast<std::uint32_t>(row * (n + 1) + col);
            const auto up = static_cast<std::uint32_t>(n + 1);
            // The quad's own order (bottom-left, bottom-right, top-right), front towards -z.
            m.indices.insert(m.indices.end(), {i, i + 1, i + up + 1, i, i + up + 1, i + up});
        }
    m.Changed();
}

}  // namespace roomie
