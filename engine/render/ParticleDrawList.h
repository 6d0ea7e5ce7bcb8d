#pragma once
// The particles a camera sees this frame: camera-facing quads, one batch per emitter (its texture
// and blending), batches from far to near. They draw in the transparent pass, after its meshes.
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "engine/render/QuadBatcher.h"

namespace roomie {

class Texture;

enum class ParticleBlend { Alpha, Additive };

struct ParticleBatch {
    const Texture* texture = nullptr;
    ParticleBlend blend = ParticleBlend::Alpha;
    float depth = 0;     // distance from the camera to the emitter's particles
    int firstQuad = 0;
    int quadCount = 0;
};

class ParticleDrawList {
public:
    void Clear();
    // Starts the batch of one emitter; the quads added next belong to it.
    void Begin(const Texture* texture, ParticleBlend blend, float depth);
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    void Add(const Vector3 (&corners)[4], const Rect& uv, Color color);
    // Puts the batches in drawing order (far to near) once every emitter is in.
    void Finish();

    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<ParticleBatch>& batches() const { return batches_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    std::vector<QuadVertex> vertices_;
    std::vector<ParticleBatch> batches_;
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::ParticleBlend, Alpha, Additive)
