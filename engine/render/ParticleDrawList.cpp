/*
 * Gathers one camera's particle quads in a single vertex list, with batches that mark each
 * emitter's run in it; the calls go Clear, then Begin and its Adds per emitter, then Finish.
 */
#include "engine/render/ParticleDrawList.h"

#include <algorithm>

namespace roomie {

void ParticleDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

void ParticleDrawList::Begin(const Texture* texture, ParticleBlend blend, float depth) {
    // An emitter that added nothing leaves no batch behind.
    if (!batches_.empty() && batches_.back().quadCount == 0) batches_.pop_back();
    batches_.push_back({texture, blend, depth, quadCount(), 0});
}

void ParticleDrawList::Add(const Vector3 (&corners)[4], const Rect& uv, Color color) {
    // Needs a Begin first, as there must be a last batch to count into.
    ++batches_.back().quadCount;
    std::uint8_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], {c[0], c[1], c[2], c[3]}, QuadBatcher::kPlain});
}

void ParticleDrawList::Finish() {
    if (!batches_.empty() && batches_.back().quadCount == 0) batches_.pop_back();
    // Just the batches move; firstQuad still finds their vertices. Equal depths keep the order
    // they were begun in.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const ParticleBatch& a, const ParticleBatch& b) { return a.depth > b.depth; });
}

}  // namespace roomie
