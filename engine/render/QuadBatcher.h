#pragma once
// Collects textured quads (UI, sprites, world text, blob shadows) into one vertex list and merges
// neighbours that share a texture into one draw. Keeps its memory between frames.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace roomie {

class Texture;

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    std::uint8_t color[4];
    // Distance-field text: x is the threshold (below 0: a plain picture), y the edge softness.
    Vector2 field;
};

struct QuadBatch {
    const Texture* texture = nullptr;
    int firstQuad = 0;
    int quadCount = 0;
};

class QuadBatcher {
public:
    static constexpr Vector2 kPlain{-1, 0};

    void Clear();
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    void Add(const Texture* texture, const std::array<Vector3, 4>& corners, const Rect& uv, Color color,
             Vector2 field = kPlain);
    // A four-cornered shape that is not a rectangle of the picture: each corner with its own uv.
    void Add(const Texture* texture, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
             Vector2 field = kPlain);
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<QuadBatch>& batches() const { return batches_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    std::vector<QuadVertex> vertices_;
    std::vector<QuadBatch> batches_;
};

}  // namespace roomie
